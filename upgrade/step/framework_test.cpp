// What needs no database: every registered step has its transcript file and every transcript file
// its step, the banner forms and the preamble kinds by version, the transcript format.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "upgrade/step/registry.h"
#include "upgrade/step/schema.h"
#include "upgrade/step/step.h"
#include "upgrade/step/transcript.h"

namespace {

namespace fs = std::filesystem;
using upgrade::Preamble;
using upgrade::testing::expected_file;

// Collects the path expected for each registered step, then walks the folders on disk and looks
// each .expected file up in that set, so a mismatch is named from whichever side it lies on.
TEST(Registry, EveryStepHasItsTranscriptAndEveryTranscriptItsStep) {
    // With an empty registry the loop below would check nothing, so the test stops at once.
    ASSERT_FALSE(upgrade::registry().empty());
    std::set<fs::path> registered;
    for (const upgrade::StepInfo& i : upgrade::registry()) {
        fs::path f = expected_file(i.version);
        // The lookup further down compares paths as written, not the files they lead to, so
        // expected_file() and step_folder() must build their paths from the same beginning.
        registered.insert(f);
        EXPECT_TRUE(fs::exists(f)) << "step " << i.version << " has no " << f;
        // A missing file is already reported above; reading it as well would only add a second
        // failure for the same step.
        if (fs::exists(f)) {
            EXPECT_NO_THROW(upgrade::testing::read_expected(f)) << f;
        }
    }
    int files = 0;
    // Only the folders of majors 1 to 7 are walked. When an eighth major gets steps, this bound
    // has to grow, or their files go uncounted and the sizes compared at the end differ.
    for (int major = 1; major <= 7; ++major) {
        fs::path folder = upgrade::testing::step_folder(major);
        // directory_iterator throws on a folder that does not exist, which would end the test
        // before the later folders are looked at.
        if (!fs::is_directory(folder)) continue;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".expected") {
                ++files;
                EXPECT_TRUE(registered.count(e.path())) << e.path() << " belongs to no registered step";
            }
    }
    // The set holds a path once, so two versions that led to the same file would count as one
    // here.
    EXPECT_EQ(size_t(files), registered.size());
}

TEST(Registry, StepsRunInVersionOrder) {
    const auto& all = upgrade::registry();
    // Comparing neighbours is enough to prove the whole order, and since the comparison is strict,
    // a version registered twice fails too.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(*upgrade::version_number(all[i - 1].version), *upgrade::version_number(all[i].version));
    // Compares addresses, not contents: find_step() has to point into the registry's own list, and
    // a pointer to a copy of the step would fail.
    EXPECT_EQ(upgrade::find_step("1.12"), &all.front());
    EXPECT_EQ(upgrade::find_step("0.99"), nullptr);
    // The minor part needs both digits: "1.1" is refused rather than taken for 1.01 or 1.10.
    EXPECT_EQ(upgrade::version_number("1.1"), std::nullopt);
}

TEST(Banner, EveryFormOfTheTable) {
    struct Case {
        const char* version;
        const char* date;
        // nullopt means the step prints no banner at all, which is not the same as an empty line.
        std::optional<std::string> line;
    };
    // The texts are compared to the letter, so their uneven spacing and spelling count. Several
    // rows sit on both sides of a change: 1.52 has a full stop and "įdėta" where 1.53 has two
    // blanks and "ideta", 2.69 has two blanks before "Versija" where 2.70 has one, and 3.07 has
    // none.
    const Case cases[] = {
        {"1.12", "", "Tikrinama versija v1.12"},
        {"1.51", "", "Tikrinama versija v1.51"},
        {"1.22", "", std::nullopt},
        {"1.23", "", "versija 1.23"},
        {"1.26", "", "versija 1.26"},
        {"1.52", "2010.09.27", "Tikrinama versija v1.52. Versija įdėta 2010.09.27"},
        {"1.53", "2010.09.28", "Tikrinama versija v1.53  Versija ideta 2010.09.28"},
        {"2.45", "2011.12.15", "Tikrinama versija v2.44  Versija ideta 2011.12.15"},  // the text of 2.44
        {"2.69", "2012.05.20", "Tikrinama versija v2.69  Versija ideta 2012.05.20"},
        {"2.70", "2012.05.30", "Tikrinama versija v2.70 Versija ideta 2012.05.30"},
        {"3.07", "2013.02.03", "Tikrinama versija v3.07Versija ideta 2013.02.03"},
        {"3.30", "2013.08.14", "Tikrinama versija v3.29 Versija ideta 2013.08.14"},
        {"5.50", "2018.05.25", "Tikrinama versija v5.49 Versija ideta 2018.05.25"},  // the text of 5.49
        {"6.16", "2019.09.23", "Tikrinama versija v6.15 Versija ideta 2019.09.23"},  // the text of 6.15
        {"7.49", "2023.01.11", "Tikrinama versija v7.48 Versija ideta 2023.01.11"},  // the text of 7.48
        {"7.86", "2020.01.01", "Tikrinama versija v7.86 Versija ideta 2020.01.01"},
        {"2.03", "", std::nullopt},
        {"2.10", "", std::nullopt},
        {"5.01", "", std::nullopt},
        {"6.09", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(upgrade::banner_text(c.version, c.date), c.line) << c.version;
    // A date where the form has none, none where it needs one, a date of another shape.
    EXPECT_THROW(upgrade::banner_text("1.30", "2010.01.01"), std::logic_error);
    // From 1.52 on, the forms with a date cannot be made without one; the call throws instead of
    // printing a banner with a gap.
    EXPECT_THROW(upgrade::banner_text("2.80"), std::logic_error);
    EXPECT_THROW(upgrade::banner_text("2.80", "2012-06-01"), std::logic_error);
    // A malformed version throws here, while version_number() answers nullopt for one.
    EXPECT_THROW(upgrade::banner_text("2.8"), std::logic_error);
}

TEST(Preamble, KindsByVersion) {
    using P = Preamble;
    struct Case {
        const char* version;
        // Compared as a list, so the order of the kinds is checked along with their presence.
        std::vector<P> kinds;
    };
    // A kind is not simply on from some version onwards. NullPriceFix is there at 1.57, gone at
    // 2.63 and back at 2.69; JournalCounterReset is there at 4.72, gone at 4.75 and back at 4.80.
    // A change to the version ranges should therefore keep a row on each side of every edge it
    // moves.
    const Case cases[] = {
        {"1.12", {P::CloseLocalTables, P::ReadSettings}},
        {"1.13", {P::ReadSettings}},
        {"1.22", {}},
        {"1.26", {}},
        {"1.56", {P::ReadSettings}},  // runs the null-price fix itself, at its end
        {"1.57", {P::ReadSettings, P::NullPriceFix}},
        {"2.63", {P::ReadSettings}},
        {"2.69", {P::ReadSettings, P::NullPriceFix}},
        {"3.52", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbers}},
        {"3.57", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbers, P::ServiceItemsOutOfFifo}},
        {"3.60", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbers}},
        {"3.61", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbers, P::ServiceItemsOutOfFifoUnchecked}},
        {"4.15", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbersNumeric, P::ServiceItemsOutOfFifoUnchecked}},
        {"4.71", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbersNumeric, P::ServiceItemsOutOfFifoUnchecked}},
        {"4.72", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbersNumeric, P::ServiceItemsOutOfFifoUnchecked,
                  P::JournalCounterReset}},
        {"4.75", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbersNumeric, P::ServiceItemsOutOfFifoUnchecked}},
        {"4.80", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbersNumeric, P::ServiceItemsOutOfFifoUnchecked,
                  P::JournalCounterReset}},
        {"5.01", {P::ReadSettings}},
        {"5.37", {P::ReadSettings, P::NullPriceFix, P::UsedJournalNumbersNumeric, P::ServiceItemsOutOfFifoUnchecked}},
        {"5.38", {P::ReadSettings, P::NullPriceFix}},
        {"6.09", {P::NullPriceFix}},
        {"6.27", {P::ReadSettings}},
        {"6.82", {P::ReadSettings}},
        {"6.96", {P::ReadSettings, P::NullPriceFix}},
        {"6.97", {P::ReadSettings}},
        {"7.23", {P::ReadSettings, P::ReadSettingsAgain}},
        {"7.47", {P::ReadSettings}},
        {"7.86", {P::ReadSettings, P::ReadSettingsAgain}},
    };
    for (const Case& c : cases) EXPECT_EQ(upgrade::preamble_of(c.version), c.kinds) << c.version;
}

TEST(Lines, EveryChoiceOfAnIdiomsLine) {
    using upgrade::Line;
    // Plays the part of the line an idiom prints by itself; the calls below pass it, or none(), as
    // the fallback for the step's own choice.
    const Line usual = Line::on_table("Pridedamas laukas ");
    // A default-made Line means "as the idiom does", so the fallback decides, both when it has a
    // text and when it is none().
    EXPECT_EQ(Line().text(usual, "c", "t"), "Pridedamas laukas c , lentelei:t");
    EXPECT_EQ(Line().text(Line::none(), "c", "t"), std::nullopt);
    // none() chosen by the step silences the line even though the idiom has one.
    EXPECT_EQ(Line::none().text(usual, "c", "t"), std::nullopt);
    // A text of the step's own is printed as it stands, with neither column nor table added.
    EXPECT_EQ(Line("Savas tekstas").text(usual, "c", "t"), "Savas tekstas");
    EXPECT_EQ(upgrade::lines::kTrinamasLaukas.text(usual, "c", "t"), "trinamas laukas c");
    // The reverse of silencing: a line chosen by the step is printed even where the idiom would
    // print nothing.
    EXPECT_EQ(upgrade::lines::kPkIndeksas.text(Line::none(), "c", "t"), "Pridedamas PK indeksas c , lentelei:t");
}

TEST(Transcript, DialogLinesMatchByTheirBeginning) {
    ui::Recording rec;
    rec.line("Tikrinama versija v1.12");
    // The carriage return becomes one blank, so that a dialog stays on one transcript line: five
    // blanks and the \r give the six blanks expected below.
    rec.sqlklaida("Įvyko SQL klaida:     \rserverio tekstas");
    rec.message("Nerandu failo: sql\\x.sql", true);
    // Progress leaves no trace in the transcript: four calls are recorded, three lines come out.
    rec.progress({{0, "5"}});
    auto t = upgrade::testing::transcript(rec);
    EXPECT_EQ(t, (std::vector<std::string>{"Tikrinama versija v1.12",
                                           "## [SQL klaida] Įvyko SQL klaida:      serverio tekstas",
                                           "## [Pranešimas] Nerandu failo: sql\\x.sql"}));
    std::vector<std::string> want{"Tikrinama versija v1.12", "## [SQL klaida]", "## [Pranešimas] Nerandu failo: sql\\x.sql"};
    // matched() gives back the expected text for a line that matches and the actual text for one
    // that does not. A full match therefore equals the expected list, and a plain comparison of
    // the two shows just the lines that differ.
    EXPECT_EQ(upgrade::testing::matched(want, t), want);
    // A plain line never matches by its beginning, nor a "## " line of another dialog.
    std::vector<std::string> other{"Tikrinama versija", "## [Informacija]", "## [Pranešimas] Nerandu failo: sql\\x.sql"};
    EXPECT_NE(upgrade::testing::matched(other, t), other);
    // The unmatched dialog line comes back in its actual wording, which is what a failure report
    // should show.
    EXPECT_EQ(upgrade::testing::matched(other, t)[1], t[1]);
}

TEST(Transcript, QuestionsEndInTheirAnswerAndGiveTheRunItsAnswers) {
    ui::Recording rec;
    // Answers are queued before the questions come and are taken in order: false is shown as "Ne",
    // true as "Taip".
    rec.answer(false);
    rec.answer(true);
    rec.taipne("Ar daryti kopiją?");
    rec.taipne("Ar tęsti?");
    auto t = upgrade::testing::transcript(rec);
    EXPECT_EQ(t, (std::vector<std::string>{"## [Dėmesio ...] Ar daryti kopiją? -> Ne", "## [Dėmesio ...] Ar tęsti? -> Taip"}));
    // Only the question may be cut short, even down to its title alone; the answer after "->"
    // still has to be given.
    std::vector<std::string> want{"## [Dėmesio ...] Ar daryti -> Ne", "## [Dėmesio ...] -> Taip"};
    EXPECT_EQ(upgrade::testing::matched(want, t), want);
    // The answers are read from the expected lines, not from a run, which is how a transcript can
    // steer the run it is later compared with.
    EXPECT_EQ(upgrade::testing::answers(want), (std::vector<bool>{false, true}));
    // Both questions match by their beginning and only the answers are swapped, so neither line
    // may match and the actual ones come back unchanged.
    std::vector<std::string> wrong{"## [Dėmesio ...] Ar daryti -> Taip", "## [Dėmesio ...] Ar tęsti? -> Ne"};
    EXPECT_EQ(upgrade::testing::matched(wrong, t), t);
}

// Defaults as the stand-in's catalogue answers them and as a description writes them.
TEST(SchemaEffect, DefaultsCompareInTheirNormalForm) {
    using upgrade::testing::normal_default;
    // Outer brackets, casts and the "compat." prefix go, numbers lose their trailing zeros, and a
    // date loses its midnight and takes hyphens. The blanks inside quotes stay, so ' ' and ''
    // remain two different defaults.
    const std::pair<const char*, const char*> cases[] = {
        {"(' '::bpchar)", "' '"},
        {"' '", "' '"},
        {"(''::character varying)", "''"},
        {"((0))", "0"},
        {"(0.000)", "0"},
        {"0.00", "0"},
        {"('-1'::integer)", "-1"},
        {"(-2)", "-2"},
        {"1.500", "1.5"},
        {"('N'::bpchar)", "'N'"},
        {"(compat.getdate())", "getdate()"},
        {"(getdate())", "getdate()"},
        {"GETDATE()", "getdate()"},
        {"('1900-01-01 00:00:00'::timestamp without time zone)", "'1900-01-01'"},
        {"'1900.01.01'", "'1900-01-01'"},
        {"(16777215)", "16777215"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(normal_default(in), out) << in;
}

TEST(SchemaEffect, ComparedAsSetsWithCaseAndStarNamesAndUnreadableLinesReported) {
    using upgrade::testing::compare_effect;
    // The order matters to the checks below, which pick single lines by position: 0 is the column,
    // 1 the index, 2 the primary key, 3 the foreign key.
    const std::vector<std::string> actual{
        "+column prekes.pre_pav char(50) null default ' '",
        "+index prekes.pre_pav (pre_pav)",
        "+pk auto_markes.pk__auto_mar__1234abcd (autma_id)",
        "+fk prekes.fk_prekes_vnt_pre_vnt_id (pre_vnt_id) -> vnt (vnt_id)",
        "~column prekes.pre_kaina numeric(14,6) not null default 0",
        "-table senas",
    };
    // The same in another order and letter case, defaults in another form, a system-made name as "*".
    EXPECT_EQ(compare_effect({"-table SENAS", "+pk auto_markes.* (autma_id)",
                              "~column prekes.pre_kaina NUMERIC(14, 6) NOT NULL DEFAULT (0.000)",
                              "+fk prekes.FK_prekes_vnt_pre_vnt_id (pre_vnt_id) -> VNT (vnt_id)",
                              "+index prekes.pre_pav (pre_pav) nonclustered",
                              "+column Prekes.Pre_Pav char(50) null default (' ')"},
                             actual),
              std::vector<std::string>{});
    // A wrong width is one line missing and one unexpected; so is a wrong null or default.
    EXPECT_EQ(compare_effect({"+column prekes.pre_pav char(40) null default ' '"}, {actual[0]}),
              (std::vector<std::string>{"missing: +column prekes.pre_pav char(40) null default ' '",
                                        "unexpected: +column prekes.pre_pav char(50) null default ' '"}));
    // A count of 2 stands for the same pair as above: the expected line missing and the actual one
    // unexpected.
    EXPECT_EQ(compare_effect({"+column prekes.pre_pav char(50) not null default ' '"}, {actual[0]}).size(), 2u);
    EXPECT_EQ(compare_effect({"+column prekes.pre_pav char(50) null default ''"}, {actual[0]}).size(), 2u);
    EXPECT_EQ(compare_effect({"+column prekes.pre_pav char(50) null"}, {actual[0]}).size(), 2u);
    EXPECT_EQ(compare_effect({"+index prekes.pre_pav (pre_pav) unique"}, {actual[1]}).size(), 2u);
    // "nonclustered" may be written or left out for an index, as the list above shows, but on a
    // primary key it makes a difference.
    EXPECT_EQ(compare_effect({"+pk auto_markes.* (autma_id) nonclustered"}, {actual[2]}).size(), 2u);
    EXPECT_EQ(compare_effect({"+fk prekes.FK_prekes_vnt_pre_vnt_id (pre_vnt_id) -> vnt (vnt_id) on update cascade"},
                             {actual[3]})
                  .size(),
              2u);
    // Nothing expected, nothing done.
    EXPECT_EQ(compare_effect({}, {}), std::vector<std::string>{});
    EXPECT_EQ(compare_effect({}, {"-index krosai.kro_pastaba"}),
              std::vector<std::string>{"unexpected: -index krosai.kro_pastaba"});
    // In turn: no null or not null, an unknown kind, a change mark on an index, no arrow, an
    // unsupported cascade, no column name, a word too many. Such a line is reported once as
    // unreadable and not as missing too.
    for (const char* bad : {"+column prekes.pre_pav char(50)", "+kolona prekes.x int null", "~index prekes.x (x)",
                            "+fk prekes.fk (a) vnt (b)", "+fk prekes.fk (a) -> vnt (b) on delete cascade",
                            "-column prekes", "+table a b"})
        EXPECT_EQ(compare_effect({bad}, {}), std::vector<std::string>{std::string("unreadable: ") + bad}) << bad;
}

TEST(Transcript, TheSchemaSectionsFollowTheRuns) {
    // The process id in the name keeps test processes running at the same time from writing over
    // each other's file.
    fs::path f = fs::temp_directory_path() / ("oxa_expected_" + std::to_string(::getpid()) + ".expected");
    {
        // The inner block closes the stream, and so writes the text out, before the file is read.
        // The blank line and the blanks around "+column" are there to be dropped by the reader.
        std::ofstream out(f);
        out << "[first run]\nA\n[second run]\nB\n[schema]\n+table t\n\n  +column t.a int null  \n"
               "[second run schema]\n-index t.a\n";
    }
    auto e = upgrade::testing::read_expected(f);
    EXPECT_EQ(e.first, std::vector<std::string>{"A"});
    EXPECT_EQ(e.second, std::vector<std::string>{"B"});
    EXPECT_TRUE(e.has_schema);
    EXPECT_EQ(e.schema, (std::vector<std::string>{"+table t", "+column t.a int null"}));
    EXPECT_EQ(e.second_schema, std::vector<std::string>{"-index t.a"});
    {
        // Opening the file again empties it first, so nothing of the first text is left for the
        // second reading.
        std::ofstream out(f);
        out << "[first run]\nA\n[second run]\n[second run schema]\n-index t.a\n";
    }
    e = upgrade::testing::read_expected(f);
    // A [second run schema] section alone does not set has_schema; the flag tells "no schema
    // section" from one that is present but empty.
    EXPECT_FALSE(e.has_schema);
    EXPECT_EQ(e.second, std::vector<std::string>{});
    EXPECT_EQ(e.second_schema, std::vector<std::string>{"-index t.a"});
    fs::remove(f);
}

}  // namespace
