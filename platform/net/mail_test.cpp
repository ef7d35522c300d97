/*
 * Exercises mailbox parsing, header encoding and message composition on in-memory values, with no
 * server involved. The first tests call the parser and the encoder directly; the later ones check
 * that the same rules hold for a whole message passed through compose. A line break in an address
 * is refused, while one in a subject or other header text turns into blanks. A message with a
 * problem must come back with an error count and no data, so the tests look at both.
 */
#include "platform/net/mail.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/net/testing/test_servers.h"

namespace {

using net::compose;
using net::MailMessage;

TEST(NetMail, MailboxesParseOrAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* name;     // nullptr: refused
        const char* address;
    };
    // The accepted forms come first: bare, bracketed, name with and without a blank, and a quoted
    // name whose comma does not count as a separator. The refused ones cover line breaks, second
    // addresses, missing or doubled parts, and a non-ASCII local part.
    const Case cases[] = {
        {"jonas@klientas.lt", "", "jonas@klientas.lt"},
        {"  <jonas@klientas.lt> ", "", "jonas@klientas.lt"},
        {"UAB Įmonė<info@imone.lt>", "UAB Įmonė", "info@imone.lt"},
        {"Jonas Jonaitis <j.jonaitis+skolos@sub.klientas.lt>", "Jonas Jonaitis", "j.jonaitis+skolos@sub.klientas.lt"},
        {"\"Jonaitis, Jonas\" <j@klientas.lt>", "Jonaitis, Jonas", "j@klientas.lt"},
        {"a@b.lt\r\nBcc: evil@x.lt", nullptr, nullptr},
        {"Vardas\n<a@b.lt>", nullptr, nullptr},
        {"a@b.lt, c@d.lt", nullptr, nullptr},
        {"a@b.lt;c@d.lt", nullptr, nullptr},
        {"<a@b.lt>, <c@d.lt>", nullptr, nullptr},
        {"Vardas<a@b.lt> c@d.lt", nullptr, nullptr},
        {"be-eta.lt", nullptr, nullptr},
        {"a@@b.lt", nullptr, nullptr},
        {"a b@c.lt", nullptr, nullptr},
        {"<a@b.lt", nullptr, nullptr},
        {"ą@b.lt", nullptr, nullptr},
        {"a@-b.lt", nullptr, nullptr},
        {"a@b..lt", nullptr, nullptr},
        {".a@b.lt", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto m = net::parse_mailbox(c.text, error);
        // A null name marks a refusal; an empty name is a valid result for an address without a
        // display name, so the two must stay distinct.
        if (c.name) {
            ASSERT_TRUE(m) << error;
            EXPECT_EQ(m->name, c.name);
            EXPECT_EQ(m->address, c.address);
        } else {
            EXPECT_FALSE(m);
            EXPECT_NE(error.find("not valid"), std::string::npos) << error;
            EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << "the refused text is echoed safely";
        }
    }
    // The list splits into four pieces, of which the blank one and the empty one after the last
    // semicolon are dropped, leaving two.
    EXPECT_EQ(net::split_addresses(" a@b.lt ; ;c@d.lt;"), (std::vector<std::string>{"a@b.lt", "c@d.lt"}));
}

TEST(NetMail, HeaderTextHasNoLineBreakOfItsOwnAndLongWordsFold) {
    EXPECT_EQ(net::encode_header_text("Skola uz paslaugas"), "Skola uz paslaugas");
    // CR and LF each become one blank, hence the two blanks in the expected text.
    EXPECT_EQ(net::encode_header_text("Sveiki\r\nBcc: evil@x.lt"), "Sveiki  Bcc: evil@x.lt");

    std::string long_lt;
    // Ten copies of 23 characters, 34 bytes each in UTF-8, cannot fit on one line, so the result
    // has to fold.
    for (int i = 0; i < 10; ++i) long_lt += "Įmonės skola ąčęėįšųūž ";
    std::string enc = net::encode_header_text(long_lt);
    size_t start = 0, lines = 0;
    while (start < enc.size()) {
        size_t end = enc.find("\r\n", start);
        std::string line = enc.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_LE(line.size(), 76u) << line;  // folding blank + one encoded word of at most 75
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        // The post-increment leaves out the first line, which follows the header name and needs no
        // leading blank.
        if (lines++) {
            EXPECT_EQ(line.front(), ' ') << "every further line continues the header";
        }
        start = end == std::string::npos ? enc.size() : end + 2;
    }
    EXPECT_GT(lines, 1u);
}

// The header block of composed data: everything before the first empty line.
std::vector<std::string> header_lines(const std::string& data) {
    std::vector<std::string> out;
    size_t start = 0;
    // A CRLF found right at the start of a line is the empty line that ends the headers, so the
    // loop stops there.
    for (size_t end; (end = data.find("\r\n", start)) != std::string::npos && end != start; start = end + 2)
        out.push_back(data.substr(start, end - start));
    return out;
}

TEST(NetMail, NoCallerValueAddsAHeaderOrARecipient) {
    MailMessage m;
    m.from = "UAB Įmonė<info@imone.lt>";
    m.reply_to = "info@imone.lt";
    m.to = {"jonas@klientas.lt"};
    m.bcc = {"archyvas@imone.lt"};
    // Both a CRLF and a bare LF are tried, since either could begin a new header line.
    m.subject = "Priminimas\r\nBcc: evil@x.lt\nX-Injected: 1";
    m.html_body = "<p>\r\n\r\nX-Body-Injected: 1\r\n.\r\n</p>";
    auto mail = compose(m);
    ASSERT_EQ(mail.errors, 0) << mail.error;
    EXPECT_EQ(mail.recipients, (std::vector<std::string>{"jonas@klientas.lt", "archyvas@imone.lt"}));
    EXPECT_EQ(mail.envelope_from, "info@imone.lt");
    std::vector<std::string> names;
    for (const auto& line : header_lines(mail.data)) {
        // A folded continuation belongs to the header before it and has no name of its own.
        if (line.front() == ' ') continue;
        names.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Date", "From", "Reply-To", "To", "Subject", "Message-ID",
                                               "MIME-Version", "Content-Type"}));
    // The blind copy recipient was in the envelope list above, but no trace of it may reach the
    // data every recipient gets.
    EXPECT_EQ(mail.data.find("archyvas"), std::string::npos);
    EXPECT_EQ(mail.data.find("X-Body-Injected"), std::string::npos) << "the body is encoded";

    // Every address field refuses a line break, and nothing is composed then.
    for (auto field : {&MailMessage::from, &MailMessage::reply_to}) {
        MailMessage bad = m;
        bad.*field = "info@imone.lt\r\nBcc: evil@x.lt";
        auto r = compose(bad);
        EXPECT_EQ(r.errors, 1);
        EXPECT_TRUE(r.data.empty());
        EXPECT_TRUE(r.recipients.empty());
    }
    for (auto list : {&MailMessage::to, &MailMessage::cc, &MailMessage::bcc}) {
        // The valid entries stay in place, so one bad entry must be enough to refuse the whole
        // message.
        MailMessage bad = m;
        (bad.*list).push_back("jonas@klientas.lt>\r\nRCPT TO:<evil@x.lt");
        auto r = compose(bad);
        EXPECT_EQ(r.errors, 1) << r.error;
        EXPECT_TRUE(r.data.empty());
    }
}

TEST(NetMail, EachProblemCountsAndNothingIsComposed) {
    MailMessage m;
    m.from = "info@imone.lt";
    m.to = {"blogas", "jonas@klientas.lt"};
    m.cc = {"a@b.lt, c@d.lt"};
    m.attachment = "/nera/tokio/failo.pdf";
    auto r = compose(m);
    // One each for the entry without an at sign, the cc entry holding two addresses, and the
    // missing attachment. Checking goes on after the first problem.
    EXPECT_EQ(r.errors, 3) << r.error;
    EXPECT_NE(r.error.find("blogas"), std::string::npos);
    EXPECT_NE(r.error.find("failo.pdf"), std::string::npos);
    EXPECT_TRUE(r.data.empty());

    MailMessage none;
    none.from = "info@imone.lt";
    EXPECT_EQ(compose(none).errors, 1);

    net::testing::TempDir dir;  // a folder is not a readable attachment
    // Adding a valid recipient removes the error seen just above, so the one counted here can only
    // come from the attachment.
    MailMessage folder = none;
    folder.to = {"jonas@klientas.lt"};
    folder.attachment = dir.path();
    EXPECT_EQ(compose(folder).errors, 1);
}

}  // namespace
