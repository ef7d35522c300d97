// The letters' HTML form, the branch's port setting and the letter texts, without a server.
#include <gtest/gtest.h>

#include "batch/debt_mailer/debt_mailer.h"
#include "toolkit/expr/expr.h"
#include "toolkit/expr/text0.h"

namespace {

// These two repeat the page frame that to_html writes, carriage returns included, so a change to
// the frame has to be made in both places.
const std::string kOpen = "<!DOCTYPE html>\r<html>\r<body>\r<p>";
const std::string kClose = "\r</p>\r</body>\r</html>";

TEST(DebtLetters, HtmlFormOfPlainText) {
    struct Case {
        std::string text, inner;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"  a b  ", "a b"},                                          // outer blanks go, inner stay
        {"a\nb\n\nc", "a<br>\rb<br>\r<br>\rc"},                      // one <br> per break, blank lines too
        {"a\r\nb", "a<br>\r<br>\rb"},                                // CR and LF each count
        {"Šiauliai", "&#352;iauliai"},
        {"ž", "&#382;"},
        {"ĄąČčĘęĖėĮįŠšŲųŪūŽž",
         "&#260;&#261;&#268;&#269;&#280;&#281;&#278;&#279;&#302;&#303;&#352;&#353;&#370;&#371;&#362;&#363;&#381;&#382;"},
        {"äö ü", "äö ü"},                                            // other letters pass unchanged
        {"UAB \"<b>R&R</b>\"", "UAB &quot;&lt;b&gt;R&amp;R&lt;/b&gt;&quot;"},  // no markup gets in
        {"x\n", "x<br>\r"},                                          // a final line feed is no blank
    };
    // The whole page is compared, so a change in the frame fails every case, not just those about
    // the inner text.
    for (const auto& c : cases) EXPECT_EQ(debt::to_html(c.text), kOpen + c.inner + kClose) << c.text;
}

// 25 is expected where nothing is set and 0 where the setting is refused. The rows cover text and
// numeric settings, because the value can arrive as either.
TEST(DebtLetters, PortOfTheBranchSetting) {
    struct Case {
        db::Value setting;
        int port;
    } cases[] = {
        {db::Value(), 25},          {db::Value(""), 25},        {db::Value("   "), 25},
        {db::Value("587"), 587},    {db::Value(" 587 "), 587},  {db::Value(int64_t(465)), 465},
        {db::Value(db::Decimal::of("2525.00")), 2525},           {db::Value("25abc"), 25},
        {db::Value("abc"), 0},      {db::Value("0"), 0},        {db::Value("70000"), 0},
        {db::Value("-25"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(debt::smtp_port(c.setting), c.port) << c.setting.text();
}

// Characters are counted, not bytes: "ŠĄČĘ" takes eight bytes and still opens the mode, while
// "12345" is one character too long.
TEST(DebtLetters, TestModeCodeNeedsFourCharacters) {
    struct Case {
        std::string code;
        bool opens;
    } cases[] = {{"", false}, {"1", false}, {"123", false}, {"X7Q2", true}, {"ŠĄČĘ", true}, {"12345", false}};
    for (const auto& c : cases) {
        debt::Settings s;
        s.testo_kodas = c.code;
        EXPECT_EQ(debt::second_test_mode(s), c.opens) << c.code;
    }
}

// The recipients default to a usable list, so a row overrides them just where they matter. The row
// " ; , " has separators but no address and must be refused like an empty list.
TEST(DebtLetters, TestasMustBeATestModeOrNone) {
    struct Case {
        std::string testas, code;
        std::string why;  // what the refusal says after "testas=<testas>: "; "" when taken
        std::string recipients = "t1@test.lt; t2@test.lt";
    } cases[] = {
        {"", "Q7W2", ""},
        {"0", "Q7W2", ""},
        {"1", "Q7W2", ""},
        {"1", "Q7W2", "", ""},  // the first test mode writes to the sender
        {"Q7W2", "Q7W2", ""},
        {"q7w2", "Q7W2", "tai ne 0, ne 1 ir ne testo kodas (testo_kodas)"},  // differs in letter case only
        {"Q7W3", "Q7W2", "tai ne 0, ne 1 ir ne testo kodas (testo_kodas)"},
        {"2", "", "tai ne 0, ne 1 ir ne testo kodas (testo_kodas)"},
        {"taip", "", "tai ne 0, ne 1 ir ne testo kodas (testo_kodas)"},
        {"Q7W", "Q7W", "testo kodas (testo_kodas) turi būti lygiai 4 simbolių, o šis yra 3"},
        {"ŠĄČĘŽ", "ŠĄČĘŽ", "testo kodas (testo_kodas) turi būti lygiai 4 simbolių, o šis yra 5"},
        {"Q7W2", "Q7W2", "nenurodyti testo gavėjai (testo_gavejai)", ""},
        {"Q7W2", "Q7W2", "nenurodyti testo gavėjai (testo_gavejai)", " ; , "},
    };
    for (const auto& c : cases) {
        debt::Settings s;
        s.testas = c.testas;
        s.testo_kodas = c.code;
        s.testo_gavejai = c.recipients;
        std::string problem = debt::testas_problem(s);
        if (c.why.empty()) {
            EXPECT_EQ(problem, "") << c.testas << " / " << c.code;
        } else {
            // The table holds the middle of the message, and its fixed start and end are added
            // here, so the full wording is checked.
            EXPECT_EQ(problem, "Netinkamas testo režimas testas=" + c.testas + ": " + c.why + "; laiškai nesiunčiami")
                << c.testas << " / " << c.code;
        }
    }
}

// Expands the template with tk::text0 as the run does, but with hand-set variables. The blanks
// after the firm's name must be gone both inside the sentence and in the signature.
TEST(DebtLetters, GeneralLetterNamesFirmDebtAndTelephone) {
    tk::Variables vars;
    vars.set("rek_pav", "UAB Ratai   ");
    vars.set("rek_tel", "+370 5 2000000");
    vars.set("skola", db::Decimal::of("1234.5"));
    tk::Functions fns;
    // The template calls alltrim and str, so the functions must be registered first. The fixed
    // date keeps the test independent of the real clock.
    tk::add_general_functions(fns, [] { return db::Date{2024, 5, 10}; });
    std::vector<std::string> problems;
    std::string body = tk::text0(db::Value(debt::general_body()), vars, fns, &problems);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_NE(body.find("esate UAB Ratai klientas."), std::string::npos) << body;
    EXPECT_NE(body.find("yra 1234.50 eur."), std::string::npos) << body;
    EXPECT_NE(body.find("14 kalendorinių dienų"), std::string::npos) << body;
    // Cuts as many bytes off the end as the expected signature has; the leading line feed proves
    // that the name stands on its own line.
    EXPECT_EQ(body.substr(body.size() - std::string("\nUAB Ratai\n+370 5 2000000\n").size()),
              "\nUAB Ratai\n+370 5 2000000\n");
    // Searching backwards from position 0 can match only at the start, which makes this a "begins
    // with" check.
    EXPECT_EQ(body.rfind("Gerbiamas Kliente,\n\n", 0), 0u);
}

// The creditor is given with blanks on both sides, and the full stop must follow it directly,
// which shows that it was trimmed.
TEST(DebtLetters, OwnInstallationLetterHasItsCreditorAndMailbox) {
    std::string body = debt::own_installation_body(db::Decimal::of("77.5"), " UAB Kreditas ", "skolos@kreditas.lt");
    EXPECT_NE(body.find("suma yra 77.50 EUR, kurią esate skolingi UAB Kreditas."), std::string::npos) << body;
    EXPECT_NE(body.find("per tris dienas"), std::string::npos);
    EXPECT_NE(body.find("el. paštu skolos@kreditas.lt.\n"), std::string::npos);
    // This text is sent without expansion, so a placeholder left in it would reach the customer as
    // it stands.
    EXPECT_EQ(body.find("<*"), std::string::npos);
    EXPECT_EQ(body.back(), '\n');
}

}  // namespace
