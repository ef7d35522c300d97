// The letters, their HTML form and the hand-over of one message to the SMTP client.
#include <algorithm>
#include <cstdint>

#include "batch/debt_mailer/debt_mailer.h"
#include "platform/net/mail.h"
#include "platform/net/smtp.h"
#include "toolkit/text.h"

namespace debt {

// Rounds to cents before writing, so the letter and the log line show the same form of a debt:
// 77.5 becomes "77.50".
std::string money(const db::Decimal& d) { return d.round(2).str(); }

// The parts between <* and *> are expressions that siusti_skolas has tk::text0 replace for each
// debtor. m.skola is set per customer, while m.rek_pav and m.rek_tel come from the variables
// loaded once per run, so renaming one here means renaming it there too. str pads the amount to 15
// characters and alltrim takes the padding off again.
std::string general_body() {
    return "Gerbiamas Kliente,\n"
           "\n"
           "Džiaugiamės, kad esate <*m.rek_pav*> klientas.\n"
           "Norime priminti, kad apmokėjimo už suteiktas paslaugas dar negavome.\n"
           "Šiuo metu Jūsų įmonės įsiskolinimo likutis yra <*alltrim(str(m.skola, 15, 2))*> eur.\n"
           "Prašome padengti pradelstą įsiskolinimą. Primename, kad vėluojant atsiskaityti daugiau kaip "
           "14 kalendorinių dienų, skola gali būti perduota trečiajai šaliai.\n"
           "\n"
           "Pagarbiai\n"
           "<*m.rek_pav*>\n"
           "<*m.rek_tel*>\n";
}

// The values are joined in directly and the caller does not pass the result through tk::text0, so
// a "<*" inside a setting would stay plain text.
std::string own_installation_body(const db::Decimal& skola, std::string_view creditor, std::string_view mailbox) {
    return "Gerbiamas Kliente,\n"
           "\n"
           "Primename, kad Jūsų pradelsta mokėti suma yra " + money(skola) + " EUR, kurią esate skolingi " +
           std::string(tk::trim(creditor)) +
           ". Prašome ją sumokėti per tris dienas nuo šio pranešimo gavimo.\n"
           "Mokėjimo pavedimo kopiją prašome atsiųsti el. paštu " + std::string(tk::trim(mailbox)) + ".\n"
           "\n"
           "Dėkojame už tarpusavio supratimą ir bendradarbiavimą.\n";
}

namespace {

// The 18 Lithuanian letters by code point; everything else passes unchanged.
bool lithuanian_letter(uint32_t cp) {
    // All of these lie between 260 and 382 and so take two bytes in UTF-8, which is why to_html
    // needs to decode no longer sequences.
    static constexpr uint32_t kLetters[] = {260, 261, 268, 269, 280, 281, 278, 279, 302,
                                            303, 352, 353, 370, 371, 362, 363, 381, 382};
    return std::find(std::begin(kLetters), std::end(kLetters), cp) != std::end(kLetters);
}

// The code point of the two-byte UTF-8 sequence at i, or 0 when there is none.
uint32_t two_byte_code_point(std::string_view s, size_t i) {
    auto a = static_cast<unsigned char>(s[i]);
    // The length is checked before the second byte is read, so a lead byte that ends the text
    // gives 0 and is copied as it is.
    if ((a & 0xE0) != 0xC0 || i + 1 >= s.size()) return 0;
    auto b = static_cast<unsigned char>(s[i + 1]);
    if ((b & 0xC0) != 0x80) return 0;
    // For Š, bytes C5 A0, this is 5 * 64 + 32 = 352.
    return (uint32_t(a & 0x1F) << 6) | uint32_t(b & 0x3F);
}

std::string commas_to_semicolons(std::string_view list) {
    std::string out(list);
    std::replace(out.begin(), out.end(), ',', ';');
    return out;
}

}  // namespace

std::string to_html(std::string_view text) {
    std::string out = "<!DOCTYPE html>\r<html>\r<body>\r<p>";
    std::string_view t = tk::trim(text);
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        // Each CR and each LF gives its own break, so a CR LF pair gives two; the letter bodies
        // above use LF alone.
        if (c == '\r' || c == '\n') {
            out += "<br>\r";
            continue;
        }
        // The continue statements go on with the for loop, while the default case merely leaves
        // the switch and falls to the letter check below. Escaping keeps names and settings in the
        // text from being read as tags.
        switch (c) {
            case '&': out += "&amp;"; continue;
            case '<': out += "&lt;"; continue;
            case '>': out += "&gt;"; continue;
            case '"': out += "&quot;"; continue;
            default: break;
        }
        if (uint32_t cp = two_byte_code_point(t, i); cp && lithuanian_letter(cp)) {
            out += "&#" + std::to_string(cp) + ";";
            // Skips the second byte of the letter, which would otherwise follow its entity as a
            // stray byte. Letters outside the list, such as ä, are copied one byte per turn.
            ++i;
            continue;
        }
        out += c;
    }
    out += "\r</p>\r</body>\r</html>";
    return out;
}

// Null or blank gives 25, and 0 stands for an unusable setting. siusti_laiska refuses port 0, so a
// bad setting shows up as letters not sent.
int smtp_port(const db::Value& setting) {
    std::string text = setting.is_number() ? setting.text() : setting.is_null() ? "" : setting.text();
    std::string_view t = tk::trim(text);
    if (t.empty()) t = "25";
    // The whole number at the start of the text, as a number field would read it.
    long long n = 0;
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    size_t digits = 0;
    // Stopping once n passes 65535 keeps it from overflowing, as it can reach 655359 at most.
    // "25abc" gives 25, "2525.00" stops at the point and gives 2525, and "70000" leaves the loop
    // too large and is refused below.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && n <= 65535; ++i, ++digits) n = n * 10 + (t[i] - '0');
    if (!digits || negative || n < 1 || n > 65535) return 0;
    return int(n);
}

bool siusti_laiska(std::string_view server, int port, const db::Value& ssl, std::string_view user,
                   std::string_view password, std::string_view sender_name, std::string_view sender_address,
                   std::string_view recipients, std::string_view cc, std::string_view bcc, std::string_view subject,
                   std::string_view body, std::string_view attachment, std::string* error,
                   const MailClientOptions& options) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (port < 1 || port > 65535) return fail("the branch's SMTP port is not a port number (1 to 65535)");

    std::string from_address = commas_to_semicolons(sender_address);
    net::MailServer srv;
    srv.host = std::string(tk::trim(server));
    srv.port = port;
    // A numeric 1 alone turns encryption on; null, text or another number leaves the connection
    // plain.
    bool use_ssl = ssl.is_number() && ssl.decimal() == db::Decimal(1);
    // Port 465 speaks TLS from the first byte; any other port is upgraded by STARTTLS.
    srv.tls = !use_ssl ? net::Tls::None : port == 465 ? net::Tls::OnConnect : net::Tls::StartTls;
    srv.user = std::string(tk::trim(user));
    srv.password = std::string(tk::trim(password));
    srv.timeouts = options.timeouts;

    net::MailMessage m;
    m.from = std::string(tk::trim(sender_name)) + "<" + std::string(tk::trim(from_address)) + ">";
    m.reply_to = std::string(tk::trim(from_address));
    m.to = net::split_addresses(tk::trim(commas_to_semicolons(recipients)));
    m.cc = net::split_addresses(tk::trim(commas_to_semicolons(cc)));
    m.bcc = net::split_addresses(tk::trim(commas_to_semicolons(bcc)));
    m.subject = std::string(tk::trim(subject));
    m.html_body = to_html(body);
    if (auto a = tk::trim(attachment); !a.empty()) m.attachment = std::string(a);

    net::SendResult r = options.connections ? options.connections->send(srv, m) : net::send_mail(srv, m);
    // A failure always carries some text: when the client gives no message, its error count is
    // reported instead.
    if (!r.ok()) return fail(r.error.empty() ? "the mail client reported " + std::to_string(r.errors) + " errors" : r.error);
    return true;
}

}  // namespace debt
