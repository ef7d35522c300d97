/*
 * Sends real messages over loopback to an in-process SMTP sink and compares what the sink recorded
 * with what was asked for. Most tests build a sink with options, derive a server description from
 * its port, send a variation of one standard letter and then read the sink's messages. Failures
 * are checked from both ends: the result must carry an error and the sink must have recorded
 * nothing. The session test also relies on the sink's connection numbers and on timing; the last
 * one uses ports where no SMTP server answers.
 */
#include "platform/net/smtp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/net/testing/test_servers.h"

namespace fs = std::filesystem;
using net::MailMessage;
using net::MailServer;
using net::send_mail;
using net::testing::SmtpSink;
using net::testing::SmtpSinkOptions;
using net::testing::TempDir;

namespace {

// Letters and quotation marks outside ASCII, and enough of them to need folding, so a match after
// decoding proves the encoded words join up without loss.
constexpr char kSubject[] = "Priminimas apie skolą: ąčęėįšųūž ĄČĘĖĮŠŲŪŽ, UAB „Šiaulių žuvėdra“ ir kt.";
// Bare CR line ends, a line with a single dot, an HTML entity and raw UTF-8 must all arrive
// unchanged. SMTP itself gives line ends and a lone dot a meaning, so this holds only if the body
// travels encoded.
constexpr char kBody[] = "<!DOCTYPE html>\r<html>\r<body>\r<p>Gerb. kliente,<br>\r.<br>\rSkola &#352;iauliai ä ö €\r</p>";

// The standard letter has four recipients: one in to, two in cc and one in bcc. Tests that count
// the envelope rely on this.
MailMessage letter() {
    MailMessage m;
    m.from = "UAB Šiaulių įmonė<info@imone.lt>";
    m.reply_to = "info@imone.lt";
    m.to = {"jonas@klientas.lt"};
    m.cc = {"buhalterija@klientas.lt", "Vadovas <vadovas@klientas.lt>"};
    m.bcc = {"archyvas@imone.lt"};
    m.subject = kSubject;
    m.html_body = kBody;
    return m;
}

class NetSmtp : public ::testing::Test {
protected:
    // Leaves TLS and login at their defaults, off; tests that need them set them on the returned
    // copy.
    MailServer server(const SmtpSink& sink) const {
        MailServer s;
        s.host = "127.0.0.1";
        s.port = sink.port();
        return s;
    }
    TempDir dir_;
};

TEST_F(NetSmtp, TheReaderSeesSubjectBodyCopiesAndAttachmentButNoBlindCopy) {
    SmtpSink sink(dir_.path());
    std::string pdf;
    // 3000 bytes run through all 256 byte values more than eleven times, so NUL, CR and LF are
    // among them and any text conversion of the attachment would show.
    for (int i = 0; i < 3000; ++i) pdf += static_cast<char>(i % 256);
    fs::path attachment = dir_.path() / "Sąskaita Nr 5.pdf";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is attached.
    std::ofstream(attachment, std::ios::binary) << pdf;
    MailMessage m = letter();
    m.attachment = attachment;

    auto r = send_mail(server(sink), m);
    ASSERT_EQ(r.errors, 0) << r.error;
    auto got = sink.messages();
    ASSERT_EQ(got.size(), 1u);
    const auto& mail = got[0];
    EXPECT_EQ(mail.envelope_from, "info@imone.lt");
    // Recipients are expected in the order to, cc, bcc, with display names stripped.
    EXPECT_EQ(mail.envelope_to, (std::vector<std::string>{"jonas@klientas.lt", "buhalterija@klientas.lt",
                                                          "vadovas@klientas.lt", "archyvas@imone.lt"}));
    EXPECT_EQ(mail.header("Subject"), kSubject);
    // The letter has no blank before the bracket; the composed header puts one in.
    EXPECT_EQ(mail.header("From"), "UAB Šiaulių įmonė <info@imone.lt>");
    EXPECT_EQ(mail.header("Reply-To"), "info@imone.lt");
    EXPECT_EQ(mail.header("To"), "jonas@klientas.lt");
    EXPECT_EQ(mail.header("Cc"), "buhalterija@klientas.lt, Vadovas <vadovas@klientas.lt>");
    EXPECT_EQ(mail.header_count("Bcc"), 0u);
    // Searches the raw message as well, since the address could turn up somewhere other than in a
    // Bcc header.
    EXPECT_EQ(mail.raw.find("archyvas"), std::string::npos);
    ASSERT_EQ(mail.parts.size(), 2u);
    EXPECT_EQ(mail.parts[0].content_type, "text/html");
    EXPECT_EQ(mail.parts[0].charset, "utf-8");
    EXPECT_EQ(mail.parts[0].content, kBody);
    EXPECT_EQ(mail.parts[1].content_type, "application/pdf");
    EXPECT_EQ(mail.parts[1].filename, "Sąskaita Nr 5.pdf");
    EXPECT_EQ(mail.parts[1].transfer_encoding, "base64");
    EXPECT_EQ(mail.parts[1].content, pdf);
}

TEST_F(NetSmtp, ALineBreakInASubjectOrAddressAddsNoHeaderAndNoRecipient) {
    SmtpSink sink(dir_.path());
    MailMessage m = letter();
    m.subject = "Skola\r\nBcc: evil@x.lt\r\nX-Injected: yes";
    ASSERT_EQ(send_mail(server(sink), m).errors, 0);

    MailMessage bad_to = letter();
    // Here the break would add a command to the SMTP dialogue; in the sender below it would add a
    // header.
    bad_to.to = {"jonas@klientas.lt\r\nRCPT TO:<evil@x.lt>"};
    MailMessage bad_from = letter();
    bad_from.from = "Įmonė\r\nBcc: evil@x.lt<info@imone.lt>";
    for (const auto& bad : {bad_to, bad_from}) {
        auto r = send_mail(server(sink), bad);
        EXPECT_GT(r.errors, 0);
        EXPECT_NE(r.error.find("line break"), std::string::npos) << r.error;
    }

    auto got = sink.messages();
    // Only the letter with the odd subject arrived: its breaks became blanks, while both bad
    // addresses stopped their message before sending.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].header("Subject"), "Skola  Bcc: evil@x.lt  X-Injected: yes");
    EXPECT_EQ(got[0].header_count("X-Injected"), 0u);
    EXPECT_EQ(got[0].header_count("Bcc"), 0u);
    EXPECT_EQ(got[0].envelope_to.size(), 4u);
}

TEST_F(NetSmtp, ARefusedRecipientRefusesTheMessageAndSaysWho) {
    SmtpSinkOptions opts;
    opts.refuse = {"nera@klientas.lt"};
    SmtpSink sink(dir_.path(), opts);
    MailMessage m = letter();
    // The other four recipients are acceptable, so an empty sink shows that one refusal holds back
    // the message for all of them.
    m.cc.push_back("nera@klientas.lt");
    auto r = send_mail(server(sink), m);
    EXPECT_GT(r.errors, 0);
    EXPECT_NE(r.error.find("nera@klientas.lt"), std::string::npos) << r.error;
    // The server's reply code has to reach the caller along with the address.
    EXPECT_NE(r.error.find("550"), std::string::npos) << r.error;
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(NetSmtp, AuthenticationUsesTheLoginAndNeverShowsThePassword) {
    SmtpSinkOptions opts;
    opts.auth_user = "siuntejas";
    opts.auth_password = "Teisingas-slaptazodis";
    SmtpSink sink(dir_.path(), opts);
    MailServer s = server(sink);
    s.user = "siuntejas";

    s.password = "Neteisingas-slaptazodis";
    auto denied = send_mail(s, letter());
    EXPECT_GT(denied.errors, 0);
    // The error text may end up in front of a user or in a log, so the password that was tried
    // must not appear in it.
    EXPECT_EQ(denied.error.find("Neteisingas"), std::string::npos) << denied.error;
    EXPECT_TRUE(sink.messages().empty());

    // The password is still set, but without a user no login is attempted.
    s.user.clear();  // no login: the server demands one
    EXPECT_GT(send_mail(s, letter()).errors, 0);

    s.user = "siuntejas";
    s.password = opts.auth_password;
    auto r = send_mail(s, letter());
    EXPECT_EQ(r.errors, 0) << r.error;
    EXPECT_EQ(sink.messages().size(), 1u);
}

TEST_F(NetSmtp, StartTlsAskedOfAServerWithoutItSendsNothing) {
    SmtpSink sink(dir_.path());
    MailServer s = server(sink);
    // The sink runs with default options and offers no upgrade. Falling back to plain text would
    // deliver the letter, which the empty sink rules out.
    s.tls = net::Tls::StartTls;
    auto r = send_mail(s, letter());
    EXPECT_GT(r.errors, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(sink.messages().empty());
}

// A session's messages share one connection, so a server slow to greet and to check the login
// costs that once. A refused message closes it; a connection the server ended while idle is made
// again for the next message, which goes out once.
TEST_F(NetSmtp, ASessionKeepsOneConnectionForItsMessages) {
    SmtpSinkOptions opts;
    opts.auth_user = "siuntejas";
    opts.auth_password = "Teisingas-slaptazodis";
    // The limit of 600 ms below lies between one greeting delay, 300 ms, and the 900 ms that three
    // separate connections would need.
    opts.greeting_delay_ms = 300;
    opts.idle_timeout_s = 1.5;
    opts.refuse = {"nera@klientas.lt"};
    SmtpSink sink(dir_.path(), opts);
    MailServer s = server(sink);
    s.user = opts.auth_user;
    s.password = opts.auth_password;
    net::SmtpSession session(s);
    // Clearing cc and bcc leaves a single recipient, so the first envelope entry identifies each
    // message when the results are collected.
    auto to = [](const char* address) {
        MailMessage m = letter();
        m.to = {address};
        m.cc.clear();
        m.bcc.clear();
        return m;
    };
    auto start = std::chrono::steady_clock::now();
    for (const char* address : {"a@klientas.lt", "b@klientas.lt", "c@klientas.lt"}) {
        auto r = session.send(to(address));
        EXPECT_TRUE(r.ok()) << address << ": " << r.error;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    // The refusal ends connection 1, which is why the next message is expected on connection 2.
    EXPECT_FALSE(session.send(to("nera@klientas.lt")).ok());
    EXPECT_TRUE(session.send(to("d@klientas.lt")).ok());
    // 2200 ms is longer than the sink's idle limit of 1.5 s, so connection 2 is gone by the next
    // send and that message has to arrive on connection 3, once.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    auto late = session.send(to("e@klientas.lt"));
    EXPECT_TRUE(late.ok()) << late.error;
    std::vector<std::pair<std::string, int>> got;
    for (const auto& m : sink.messages()) got.emplace_back(m.envelope_to.at(0), m.connection);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                       {"a@klientas.lt", 1}, {"b@klientas.lt", 1}, {"c@klientas.lt", 1}, {"d@klientas.lt", 2},
                       {"e@klientas.lt", 3}}));
}

TEST(NetSmtpDead, ADeadOrSilentServerFailsInSeconds) {
    net::testing::SilentServer silent;
    // The unused port has nobody listening, while the silent server stands for one that does not
    // answer; the second case depends on the response timeout set below.
    for (int port : {net::testing::unused_port(), silent.port()}) {
        SCOPED_TRACE(port);
        MailServer s;
        s.host = "127.0.0.1";
        s.port = port;
        s.user = "siuntejas";
        s.password = "Slaptas-zodis";
        s.timeouts.response = std::chrono::seconds(1);
        auto start = std::chrono::steady_clock::now();
        auto r = send_mail(s, letter());
        EXPECT_EQ(r.errors, 1);
        // The error must name host and port so that the failing server can be told from others.
        EXPECT_NE(r.error.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("Slaptas"), std::string::npos);
        // Leaves ample room above the 1 s response timeout, yet fails if some other, longer wait
        // applies.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

}  // namespace
