#pragma once
// Console and dialogs of the upgrade and the batch programs.
//
// Three forms share one interface, so the toolkit takes `ui::Console&` and `ui::Dialogs&`:
//  - interactive (stdin is a terminal): dialogs drawn in the terminal, waiting for a key;
//  - unattended (--unattended, or stdin not a terminal): nothing waits; each dialog is written to the
//    console as host lines and to a log sink, questions take their answers from a given map;
//  - recording (tests): every console line and dialog is recorded, questions answer from a queue.
// All text is UTF-8.
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// "The program ends": thrown by any code that must end the run (a question answered so, a failed
// conversion, a question an unattended run has no answer for). The host catches it, prints its text
// as the last line and exits with a non-zero status. Library code never calls exit().
class Stop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------------------------------------
// Console

// One piece of a progress line: text starting at a column (0-based).
struct ProgressField {
    int column = 0;
    std::string text;
};

// Composes a progress line: each field's text placed at its column, blanks between, a later field
// overwriting what an earlier one left there. Columns count characters, not bytes.
std::string compose_progress(const std::vector<ProgressField>& fields);

class Console {
public:
    virtual ~Console() = default;
    // A step's line: starts a new line and prints the text exactly.
    virtual void line(std::string_view text) = 0;
    // The host's own line, marked with kHostMark so it cannot be taken for a step's.
    virtual void host(std::string_view text) = 0;
    // Rewrites the progress line in place with the fields at their columns. The next line(), host()
    // or end_progress() leaves it behind.
    virtual void progress(const std::vector<ProgressField>& fields) = 0;
    // Ends the current progress line, if any (a terminal keeps its last state on screen).
    virtual void end_progress() = 0;
    // Pushes everything written so far to its destination (before a dialog takes the screen).
    virtual void flush() = 0;
};

inline constexpr std::string_view kHostMark = "## ";

// Writes to a stream (stdout by default). On a terminal the progress line is rewritten in place
// with '\r'; elsewhere (files, pipes, logs) progress lines are not written at all, so a transcript
// holds exactly the steps' lines and the host's marked lines.
class StreamConsole : public Console {
public:
    // `in_place_progress`: nullopt decides by isatty() of the stream.
    explicit StreamConsole(std::FILE* out = stdout, std::optional<bool> in_place_progress = std::nullopt);
    ~StreamConsole() override;
    void line(std::string_view text) override;
    void host(std::string_view text) override;
    void progress(const std::vector<ProgressField>& fields) override;
    void end_progress() override;
    void flush() override;

private:
    std::FILE* out_;
    bool in_place_;
    bool progress_open_ = false;
    size_t progress_width_ = 0;  // characters of the last progress line, to blank its tail
};

// ---------------------------------------------------------------------------------------------
// Dialogs

enum class DialogKind { SqlError, Info, DbMessage, Question };

struct Button {
    std::string label;
    bool answer = true;         // what the dialog gives when this button is pressed
    bool is_default = false;    // has the focus; Enter presses it
    bool disabled = false;
};

// A modal dialog as the system shows it.
struct Dialog {
    DialogKind kind = DialogKind::Info;
    std::string caption;
    std::string text;
    std::vector<Button> buttons;
    bool close_box = true;      // the window's close box (closing answers like Esc)
    bool esc_answer = true;     // what Esc (or the close box) gives
    int mode = 0;               // button mode of a question (0 when not given)
};

// The dialogs with their captions and buttons, built once for every form.
Dialog sqlklaida_dialog(std::string_view text);
Dialog taip_dialog(std::string_view text);
Dialog taipb_dialog(std::string_view text);
// Modes: 1 "Taip" default; 10 "Taip" default, "Ne" disabled, no close box; 2 "Ne" default;
// 20 "Ne" default, "Taip" disabled; any other value none of these.
Dialog taipne_dialog(std::string_view text, int mode = 0);

// How a message-window notice goes away.
enum class MessageWait {
    Key,      // stays until a key is pressed or the mouse is clicked
    Timeout,  // closes by itself after the given time (a key closes it earlier)
    None,     // shown without waiting; stays until clear_message() or the next notice
};

struct Message {
    std::string text;
    MessageWait wait = MessageWait::Key;
    std::chrono::milliseconds timeout{0};
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // SQL error dialog: caption "SQL klaida", button "Tęsti". Gives true.
    bool sqlklaida(std::string_view text);
    // Information dialog: caption "Informacija", button "Gerai". Gives true.
    bool taip(std::string_view text);
    // Database message dialog: caption "Duomenų bazės pranešimas", button "OK". Gives true.
    bool taipb(std::string_view text);
    // Question: caption "Dėmesio ...", buttons "Taip"/"Ne". True for "Taip", false for "Ne" or Esc.
    bool taipne(std::string_view text, int mode = 0);

    // The message window. wait_for_key: stays until a key or click; otherwise shown without waiting
    // and left until clear_message().
    void message(std::string_view text, bool wait_for_key);
    // A transient notice that closes by itself after `timeout`.
    void notice(std::string_view text, std::chrono::milliseconds timeout);
    // Clears a notice left standing.
    void clear_message();

    // Where the current run is (the step's version "4.75", or a program name); an unattended form
    // looks answers up by it and names it when an answer is missing.
    void set_context(std::string id) { context_ = std::move(id); }
    const std::string& context() const { return context_; }

    // How many SQL error dialogs were shown (the host's summary reports it).
    int sql_errors() const { return sql_errors_; }

protected:
    // Shows the dialog and gives its answer (for a message dialog, true).
    virtual bool show(const Dialog& d) = 0;
    virtual void show_message(const Message& m) = 0;
    virtual void clear() = 0;

private:
    std::string context_;
    int sql_errors_ = 0;
};

// Interactive: draws each dialog in the terminal and reads single keys (raw mode when the terminal
// allows it, otherwise whole lines). Keys: Enter presses the default button; the first letter of an
// enabled button (or its whole label typed on a line) presses it; Esc answers as the close box does;
// end of input answers as Esc.
class InteractiveDialogs : public Dialogs {
public:
    // `in_fd`: the terminal to read; `out`: where dialogs are drawn (nullptr: /dev/tty, else stderr).
    InteractiveDialogs(Console& console, int in_fd = 0, std::FILE* out = nullptr);
    ~InteractiveDialogs() override;

protected:
    bool show(const Dialog& d) override;
    void show_message(const Message& m) override;
    void clear() override;

private:
    Console& console_;
    int in_fd_;
    std::FILE* out_;
    bool own_out_ = false;
};

// Receives the unattended form's record of each dialog (one call per line, unmarked).
using LogSink = std::function<void(std::string_view line)>;

// Answers for questions: key is a context id ("4.75") or the question's full text; text wins.
using Answers = std::map<std::string, bool, std::less<>>;

// Unattended: never reads input. Each dialog is written as host lines "[caption] text" (further
// lines of the text indented), and to the log sink; message dialogs answer their button, the SQL
// error dialog "Tęsti", notices do not wait, questions answer from `answers` and throw Stop naming
// the --answer option when none is given.
class UnattendedDialogs : public Dialogs {
public:
    UnattendedDialogs(Console& console, Answers answers, LogSink log = {});

protected:
    bool show(const Dialog& d) override;
    void show_message(const Message& m) override;
    void clear() override;

private:
    void write(std::string_view line);
    Console& console_;
    Answers answers_;
    LogSink log_;
};

// Recording: both a Console and Dialogs, keeping one ordered record of everything shown.
class Recording : public Console, public Dialogs {
public:
    enum class Kind { Line, Host, Progress, Dialog, Message, ClearMessage };
    struct Event {
        Kind kind;
        std::string text;                 // the line, progress line, dialog or notice text
        std::optional<ui::Dialog> dialog; // for Kind::Dialog
        bool answer = true;               // for Kind::Dialog
        std::optional<ui::Message> message;  // for Kind::Message
    };

    // Queues the answer of the next question (true "Taip", false "Ne"/Esc). A question with an empty
    // queue, or "Taip" where it is disabled, throws std::logic_error (a test that forgot). "Ne" can
    // always be given: Esc answers it.
    void answer(bool a) { script_.push_back(a); }

    const std::vector<Event>& events() const { return events_; }
    // The steps' console lines only, in order (what a transcript compares).
    std::vector<std::string> lines() const;
    // Every dialog shown, in order.
    std::vector<ui::Dialog> dialogs() const;
    void reset() { events_.clear(); script_.clear(); }

    // Console
    void line(std::string_view text) override;
    void host(std::string_view text) override;
    void progress(const std::vector<ProgressField>& fields) override;
    void end_progress() override {}
    void flush() override {}

protected:
    bool show(const ui::Dialog& d) override;
    void show_message(const ui::Message& m) override;
    void clear() override;

private:
    std::vector<Event> events_;
    std::deque<bool> script_;
};

// ---------------------------------------------------------------------------------------------
// Choosing the form

struct Options {
    bool unattended = false;   // forced by --unattended; also taken when stdin is not a terminal
    Answers answers;           // from --answer
    LogSink log;
};

// The console on stdout and the dialogs fit for this run.
struct Ui {
    std::unique_ptr<Console> console;
    std::unique_ptr<Dialogs> dialogs;
};
Ui make(const Options& options);

// True when stdin is a terminal and the run is not unattended.
bool interactive(const Options& options);

}  // namespace ui
