/*
 * Checks the console and dialog forms of the ui library by comparing the exact text or events they
 * produce. Consoles and terminal dialogs write into memory streams, so a test drives the object,
 * flushes, and compares the whole output. Input is queued on a pipe or pseudo-terminal before a
 * dialog opens, because one thread both types and waits. The recording form also serves as a plain
 * console for the unattended and interactive dialogs. Helper structs own the descriptors and
 * buffers and release them when the test's scope ends.
 */
#include "platform/ui/ui.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using ::testing::HasSubstr;

// A console writing into memory, with in-place progress forced on or off.
struct MemConsole {
    // The order of these members matters: buf and len must exist before f, whose initializer hands
    // their addresses to open_memstream, and f before console, which is built on it.
    char* buf = nullptr;
    size_t len = 0;
    std::FILE* f = open_memstream(&buf, &len);
    std::unique_ptr<ui::StreamConsole> console;
    explicit MemConsole(bool in_place) : console(std::make_unique<ui::StreamConsole>(f, in_place)) {}
    ~MemConsole() {
        // The console goes first, while its stream is still open. The buffer is freed last,
        // because fclose may still write to it and update buf.
        console.reset();
        std::fclose(f);
        std::free(buf);
    }
    // buf and len are valid only after a flush, and later writes may move the buffer, so the text
    // is copied out. The explicit length keeps any NUL bytes in it.
    std::string text() {
        console->flush();
        std::fflush(f);
        return std::string(buf, len);
    }
};

TEST(UiProgress, FieldsAtTheirColumns) {
    // "120" fills columns 0 to 2, so twelve blanks follow before column 15.
    EXPECT_EQ(ui::compose_progress({{0, "120"}, {15, "3"}}), "120            3");
    // The "3" ends at column 15, which leaves 19 blanks for columns 16 to 34.
    EXPECT_EQ(ui::compose_progress({{0, "120"}, {15, "3"}, {35, "2024.01.02 10:11:12"}}),
              "120            3                   2024.01.02 10:11:12");
    // Columns count letters, not bytes; a later field overwrites an earlier one.
    EXPECT_EQ(ui::compose_progress({{0, "ėė"}, {3, "x"}}), "ėė x");
    // "XY" replaces only columns 2 and 3; the tail "ef" of the longer, earlier field stays.
    EXPECT_EQ(ui::compose_progress({{0, "abcdef"}, {2, "XY"}}), "abXYef");
    EXPECT_EQ(ui::compose_progress({{10, "3"}, {25, "1"}}), std::string(10, ' ') + "3" + std::string(14, ' ') + "1");
}

TEST(UiConsole, OffATerminalProgressWritesNothingAndLinesStayExact) {
    MemConsole m(false);
    m.console->line("Tikrinama versija v1.12");
    // Three updates that must leave no trace in the expected text, not even a blank line.
    for (int i = 1; i <= 3; ++i) m.console->progress({{0, "3"}, {15, std::to_string(i)}});
    // The blank before the comma and the two at the end must survive, since step lines are
    // compared exactly.
    m.console->line("Pridedamas laukas x , lentelei:y  ");
    // A line break inside host text starts another marked line, so the second half cannot pass for
    // a step's line.
    m.console->host("summary\nsecond");
    m.console->line("");
    EXPECT_EQ(m.text(), "Tikrinama versija v1.12\nPridedamas laukas x , lentelei:y  \n## summary\n## second\n\n");
}

// A log file is read while the program still runs, or after it was killed.
TEST(UiConsole, EveryLineReachesItsFileWhenItIsPrinted) {
    // mkstemp overwrites the X's in place, so the name has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/ui_console_XXXXXX";
    int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    std::FILE* f = ::fdopen(fd, "w");
    ASSERT_NE(f, nullptr);
    // Opens the file a second time by name, so it sees only what has left f's own buffer.
    auto on_disk = [&] {
        std::FILE* in = std::fopen(name, "r");
        std::string got;
        // c is an int so that EOF stays distinct from every byte value, including those of UTF-8
        // letters.
        for (int c; (c = std::fgetc(in)) != EOF;) got += char(c);
        std::fclose(in);
        return got;
    };
    {
        ui::StreamConsole c(f, false);
        c.line("Tikrinama versija v1.12");
        // Nothing has flushed or closed f yet, and stdio normally buffers a regular file in full,
        // so the line is here only if line() pushed it out itself.
        EXPECT_EQ(on_disk(), "Tikrinama versija v1.12\n");
        c.host("steps run: 1");
        EXPECT_EQ(on_disk(), "Tikrinama versija v1.12\n## steps run: 1\n");
    }
    // The console's scope has ended by now, so its destructor ran while f was still open.
    std::fclose(f);
    ::unlink(name);
}

TEST(UiConsole, OnATerminalProgressIsRewrittenInPlace) {
    MemConsole m(true);
    m.console->line("a");
    m.console->progress({{0, "120"}, {15, "99"}});
    m.console->progress({{0, "120"}, {15, "100"}});
    // The previous line was 18 characters wide (column 15 plus "100"), so "9" is followed by 17
    // blanks.
    m.console->progress({{0, "9"}});  // shorter: the old tail is blanked
    // A progress line is still open here, so line() must end it with a line break before printing
    // "b".
    m.console->line("b");
    m.console->progress({{0, "1"}});
    m.console->end_progress();
    m.console->end_progress();  // nothing more
    EXPECT_EQ(m.text(),
              "a\n"
              "\r120            99"
              "\r120            100"
              "\r9" + std::string(17, ' ') + "\n"
              "b\n"
              "\r1\n");
}

// ---------------------------------------------------------------------------------------------

TEST(UiDialogs, MessageDialogsCaptionsButtonsAnswers) {
    ui::Recording r;
    // The record keeps the carriage return as given; splitting at it is left to the forms that
    // write or draw the text.
    EXPECT_TRUE(r.sqlklaida("Įvyko SQL klaida:     \rERROR: boom"));
    EXPECT_TRUE(r.taip("info"));
    EXPECT_TRUE(r.taipb("db"));
    auto ds = r.dialogs();
    // Fatal on a mismatch, because the loop below indexes three elements.
    ASSERT_EQ(ds.size(), 3u);
    struct Want {
        ui::DialogKind kind;
        const char* caption;
        const char* button;
    } want[] = {{ui::DialogKind::SqlError, "SQL klaida", "Tęsti"},
                {ui::DialogKind::Info, "Informacija", "Gerai"},
                {ui::DialogKind::DbMessage, "Duomenų bazės pranešimas", "OK"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].caption);
        EXPECT_EQ(ds[i].kind, want[i].kind);
        EXPECT_EQ(ds[i].caption, want[i].caption);
        ASSERT_EQ(ds[i].buttons.size(), 1u);
        EXPECT_EQ(ds[i].buttons[0].label, want[i].button);
        EXPECT_TRUE(ds[i].buttons[0].answer);
        EXPECT_TRUE(ds[i].esc_answer);
    }
    EXPECT_EQ(ds[0].text, "Įvyko SQL klaida:     \rERROR: boom");
    // Of the three dialogs shown, only sqlklaida() raises the count.
    EXPECT_EQ(r.sql_errors(), 1);
}

// Each row lists the flags a mode must give. Modes 7 and -1 stand for unknown values and must
// behave like 0: no default button, nothing disabled, close box present.
TEST(UiDialogs, QuestionModes) {
    struct Case {
        int mode;
        bool yes_default, no_default, yes_disabled, no_disabled, close_box;
    } cases[] = {
        {0, false, false, false, false, true},  {1, true, false, false, false, true},
        {10, true, false, false, true, false},  {2, false, true, false, false, true},
        {20, false, true, true, false, true},   {7, false, false, false, false, true},
        {-1, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ui::Dialog d = ui::taipne_dialog("Ar tęsti?", c.mode);
        EXPECT_EQ(d.caption, "Dėmesio ...");
        ASSERT_EQ(d.buttons.size(), 2u);
        EXPECT_EQ(d.buttons[0].label, "Taip");
        EXPECT_TRUE(d.buttons[0].answer);
        EXPECT_EQ(d.buttons[1].label, "Ne");
        EXPECT_FALSE(d.buttons[1].answer);
        EXPECT_EQ(d.buttons[0].is_default, c.yes_default);
        EXPECT_EQ(d.buttons[1].is_default, c.no_default);
        EXPECT_EQ(d.buttons[0].disabled, c.yes_disabled);
        EXPECT_EQ(d.buttons[1].disabled, c.no_disabled);
        EXPECT_EQ(d.close_box, c.close_box);
        // Esc means "Ne" in every mode, even in 10, where the "Ne" button is disabled and there is
        // no close box.
        EXPECT_FALSE(d.esc_answer);
    }
}

TEST(UiRecording, KeepsOneOrderedRecordAndAnswersFromTheQueue) {
    ui::Recording r;
    // Both references lead to the same object, so console lines and dialogs land in one list and
    // their relative order can be checked.
    ui::Console& con = r;
    ui::Dialogs& dlg = r;
    r.answer(true);
    r.answer(false);
    con.line("Tikrinama versija v4.75");
    EXPECT_TRUE(dlg.taipne("Q1"));
    con.progress({{0, "2"}, {15, "1"}});
    EXPECT_FALSE(dlg.taipne("Q2", 10));  // Esc: "Ne" itself is disabled
    dlg.message("Nerandu failo: x.sql", true);
    // Even with a zero timeout the notice is recorded as Timeout, not as None.
    dlg.notice("Parisijunge i FTP:h", std::chrono::seconds(0));
    dlg.clear_message();
    con.host("summary");
    con.line("done");

    using K = ui::Recording::Kind;
    const auto& ev = r.events();
    // Must be fatal, since the checks below index into the events.
    ASSERT_EQ(ev.size(), 9u);
    std::vector<K> kinds;
    for (const auto& e : ev) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Line, K::Dialog, K::Progress, K::Dialog, K::Message, K::Message,
                                     K::ClearMessage, K::Host, K::Line}));
    EXPECT_TRUE(ev[1].answer);
    EXPECT_FALSE(ev[3].answer);
    EXPECT_EQ(ev[3].dialog->mode, 10);
    // The event holds the composed line: "2", fourteen blanks, then "1" at column 15.
    EXPECT_EQ(ev[2].text, "2              1");
    EXPECT_EQ(ev[4].message->wait, ui::MessageWait::Key);
    EXPECT_EQ(ev[5].message->wait, ui::MessageWait::Timeout);
    // The host's "summary" is left out, as lines() returns step lines only.
    EXPECT_EQ(r.lines(), (std::vector<std::string>{"Tikrinama versija v4.75", "done"}));
    EXPECT_EQ(r.sql_errors(), 0);
}

TEST(UiRecording, UnscriptedOrImpossibleAnswersFailLoudly) {
    ui::Recording r;
    EXPECT_THROW(r.taipne("Q"), std::logic_error);
    r.answer(true);
    EXPECT_THROW(r.taipne("Q", 20), std::logic_error);  // "Taip" is disabled in mode 20
    // The refused true must have left the queue. Were it still in front, the next question would
    // take it again and throw.
    r.answer(false);
    EXPECT_FALSE(r.taipne("Q", 20));
}

// ---------------------------------------------------------------------------------------------

// Replaces stdin with a pipe holding bytes, to show that nothing reads them.
struct StdinWithBytes {
    // Runs before the constructor body replaces descriptor 0. It is -1 when stdin was closed to
    // begin with.
    int saved = ::dup(0);
    StdinWithBytes() {
        int p[2];
        EXPECT_EQ(::pipe(p), 0);
        // These bytes would answer a question with "Ne", so a form that read stdin would give a
        // different answer as well as use them up.
        EXPECT_EQ(::write(p[1], "n\n", 2), 2);
        ::close(p[1]);
        if (p[0] != 0) {  // with stdin closed the pipe already took fd 0
            ::dup2(p[0], 0);
            ::close(p[0]);
        }
    }
    ~StdinWithBytes() {
        // With nothing saved, stdin was closed before, and closing descriptor 0 restores that
        // state.
        if (saved >= 0) {
            ::dup2(saved, 0);
            ::close(saved);
        } else {
            ::close(0);
        }
    }
    // Cannot block: the write end was closed in the constructor, so the read gives the remaining
    // bytes or end of input.
    std::string left() {
        char b[8];
        ssize_t n = ::read(0, b, sizeof b);
        return n > 0 ? std::string(b, static_cast<size_t>(n)) : std::string();
    }
};

TEST(UiUnattended, NeverWaitsAnswersSqlErrorsAndCountsThem) {
    StdinWithBytes in;
    MemConsole m(false);
    std::vector<std::string> log;
    ui::UnattendedDialogs d(*m.console, {{"4.75", true}}, [&](std::string_view l) { log.emplace_back(l); });
    d.set_context("4.75");
    // The carriage return splits the text into two host lines, the second indented, and the blanks
    // before it are kept.
    EXPECT_TRUE(d.sqlklaida("Įvyko SQL klaida:     \rERROR: relation \"x\" does not exist"));
    EXPECT_TRUE(d.sqlklaida("Įvyko SQL klaida:     \rsecond"));
    EXPECT_TRUE(d.taip("Informacija čia"));
    d.message("Nerandu failo: sql\\a.sql", true);
    d.notice("Siuntėjui: a laiškas neišsiųstas. Klaida ", std::chrono::seconds(3));
    // The map has no entry for this text, so the answer comes from the context "4.75".
    EXPECT_TRUE(d.taipne("Ar nutraukti?"));
    EXPECT_EQ(d.sql_errors(), 2);
    EXPECT_EQ(in.left(), "n\n");  // stdin untouched

    EXPECT_EQ(m.text(),
              "## [SQL klaida] Įvyko SQL klaida:     \n"
              "##     ERROR: relation \"x\" does not exist\n"
              "##   -> Tęsti\n"
              "## [SQL klaida] Įvyko SQL klaida:     \n"
              "##     second\n"
              "##   -> Tęsti\n"
              "## [Informacija] Informacija čia\n"
              "##   -> Gerai\n"
              "## [Pranešimas] Nerandu failo: sql\\a.sql\n"
              "## [Pranešimas] Siuntėjui: a laiškas neišsiųstas. Klaida \n"
              "## [Dėmesio ...] Ar nutraukti?\n"
              "##   -> Taip (--answer)\n");
    // One log call per console line: 3 + 3 for the SQL errors, 2 for the information, 1 + 1 for
    // the notices and 2 for the question. The log lines carry no host mark.
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[0], "[SQL klaida] Įvyko SQL klaida:     ");
}

TEST(UiUnattended, QuestionAnswersFromTheMap) {
    struct Case {
        const char* name;
        ui::Answers answers;
        std::string context;
        int mode;
        bool want;
    } cases[] = {
        {"by context", {{"4.75", false}}, "4.75", 0, false},
        {"text wins over context", {{"4.75", false}, {"Ar nutraukti?", true}}, "4.75", 0, true},
        {"by text without context", {{"Ar nutraukti?", true}}, "", 0, true},
        {"ne where Ne is disabled is Esc", {{"4.75", false}}, "4.75", 10, false},
        {"taip in mode 1", {{"4.75", true}}, "4.75", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Recording con;
        ui::UnattendedDialogs d(con, c.answers);
        d.set_context(c.context);
        EXPECT_EQ(d.taipne("Ar nutraukti?", c.mode), c.want);
    }
}

TEST(UiUnattended, QuestionWithoutAnswerStopsNamingTheOption) {
    ui::Recording con;
    // The only answer belongs to another context, so the question in 4.75 has none.
    ui::UnattendedDialogs d(con, {{"5.01", true}});
    d.set_context("4.75");
    try {
        d.taipne("Ar nutraukti?");
        // Reached only when the question returned instead of throwing.
        FAIL() << "no Stop";
    } catch (const ui::Stop& e) {
        EXPECT_THAT(e.what(), HasSubstr("--answer 4.75=taip"));
        EXPECT_THAT(e.what(), HasSubstr("--answer 4.75=ne"));
        EXPECT_THAT(e.what(), HasSubstr("Ar nutraukti?"));
    }
    // The question and the reason are on the console before the run ends.
    ASSERT_GE(con.events().size(), 2u);
    EXPECT_EQ(con.events().front().text, "[Dėmesio ...] Ar nutraukti?");
    EXPECT_THAT(con.events().back().text, HasSubstr("--answer 4.75=taip"));

    // An answer whose button is disabled cannot be given either.
    ui::UnattendedDialogs d20(con, {{"4.75", true}});
    d20.set_context("4.75");
    // "Taip" is found for 4.75 but disabled in mode 20, so the run stops. "Ne" differs: where its
    // button is disabled it still goes through as Esc.
    EXPECT_THROW(d20.taipne("Q", 20), ui::Stop);
}

TEST(UiMake, UnattendedWhenAskedOrWithoutATerminal) {
    ui::Options o;
    o.unattended = true;
    EXPECT_FALSE(ui::interactive(o));
    ui::Ui u = ui::make(o);
    ASSERT_TRUE(u.console && u.dialogs);
    EXPECT_NE(dynamic_cast<ui::UnattendedDialogs*>(u.dialogs.get()), nullptr);
    StdinWithBytes in;  // a pipe is no terminal
    // The default options do not ask for an unattended run, so only the check of stdin can give
    // false here.
    EXPECT_FALSE(ui::interactive(ui::Options{}));
}

// ---------------------------------------------------------------------------------------------

// Interactive dialogs fed through a pipe (line answers) or a pseudo-terminal (single keys).
struct Feed {
    int rd = -1, wr = -1;
    explicit Feed(bool terminal) {
        int p[2];
        if (terminal) {
            // openpty gives the master first. It becomes the writing end, so that bytes sent there
            // arrive like keystrokes, and the dialog reads the slave, which is a real terminal.
            EXPECT_EQ(::openpty(&p[1], &p[0], nullptr, nullptr, nullptr), 0);
        } else {
            EXPECT_EQ(::pipe(p), 0);
        }
        rd = p[0];
        wr = p[1];
    }
    ~Feed() {
        if (rd >= 0) ::close(rd);
        if (wr >= 0) ::close(wr);
    }
    void send(std::string_view s) { EXPECT_EQ(::write(wr, s.data(), s.size()), static_cast<ssize_t>(s.size())); }
    void end() {
        ::close(wr);
        // Keeps the destructor from closing the same number again, which might belong to another
        // descriptor by then.
        wr = -1;
    }
};

struct Screen {
    char* buf = nullptr;
    size_t len = 0;
    std::FILE* f = open_memstream(&buf, &len);
    ~Screen() {
        std::fclose(f);
        std::free(buf);
    }
    std::string text() {
        std::fflush(f);
        return std::string(buf, len);
    }
};

// Whole lines through a pipe (no single-key mode there), single keys through a pseudo-terminal.
TEST(UiInteractive, AnswersHonourDefaultsAndDisabledButtons) {
    struct Case {
        const char* name;
        bool terminal;
        int mode;
        const char* input;  // a pipe then ends; a terminal stays open
        bool want;
    } cases[] = {
        {"t", false, 0, "t\n", true},
        {"ne typed", false, 0, "ne\n", false},
        {"enter without default waits", false, 0, "\nTaip\n", true},
        {"enter takes default Taip", false, 1, "\n", true},
        {"enter takes default Ne", false, 2, "\n", false},
        {"disabled Taip ignored, then end is Esc", false, 20, "t\n", false},
        {"disabled Ne ignored, then Taip", false, 10, "n\nt\n", true},
        {"esc in mode 10", false, 10, "esc\n", false},
        {"end of input is Esc", false, 1, "", false},
        {"key: arrow swallowed, then n", true, 0, "\x1b[An", false},
        {"key: lone Esc", true, 1, "\x1b", false},
        {"key: Enter takes default", true, 1, "\r", true},
        {"key: T", true, 0, "T", true},
        {"key: disabled Taip ignored, then Enter takes Ne", true, 20, "t\r", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feed in(c.terminal);
        Screen s;
        ui::Recording con;
        ui::InteractiveDialogs d(con, in.rd, s.f);
        // Sent before the dialog opens, so the dialog must not discard pending input when it
        // starts reading; on the terminal it would then wait forever.
        in.send(c.input);
        // The terminal stays open, so a lone Esc has to be recognised without end of input to show
        // that no key sequence follows.
        if (!c.terminal) in.end();
        EXPECT_EQ(d.taipne("Ar tęsti?", c.mode), c.want);
        EXPECT_THAT(s.text(), HasSubstr("=== Dėmesio ... ===\n  Ar tęsti?\n"));
    }
}

TEST(UiInteractive, MessagesAndSqlError) {
    Feed in(true);
    Screen s;
    ui::Recording con;
    ui::InteractiveDialogs d(con, in.rd, s.f);
    con.progress({{0, "1"}});
    in.send("x");
    d.message("Nerandu failo: a.sql", true);  // waits for the key
    // Esc gives true here, because a message dialog's Esc answer is true.
    in.send("\x1b");
    EXPECT_TRUE(d.sqlklaida("Įvyko SQL klaida:     \rboom"));
    auto t0 = std::chrono::steady_clock::now();
    // Both keys sent so far are used up, so only the timeout can end this notice.
    d.notice("trumpai", std::chrono::milliseconds(50));  // closes by itself
    // The bound lies 10 ms under the requested 50 ms, which tolerates a wait that ends slightly
    // early.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(40));
    // With no key queued, a form that waited here would hang the test.
    d.message("be laukimo", false);  // returns at once
    EXPECT_EQ(d.sql_errors(), 1);
    std::string out = s.text();
    EXPECT_THAT(out, HasSubstr("Nerandu failo: a.sql"));
    EXPECT_THAT(out, HasSubstr("=== SQL klaida ===\n  Įvyko SQL klaida:     \n  boom\n"));
    // The default button is drawn with > and < inside its brackets.
    EXPECT_THAT(out, HasSubstr("[>Tęsti<]"));
    pollfd p{in.rd, POLLIN, 0};
    // A zero timeout makes poll report at once; 0 means nothing is readable, so "x" and Esc were
    // each taken by their own dialog.
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "a key was left unread";
}

}  // namespace
