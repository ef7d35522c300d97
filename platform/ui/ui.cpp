/*
 * Turns requests for dialogs, messages and progress into output, and settles how they are answered
 * when nobody is at the keyboard. The `Dialogs` helpers build a `Dialog` or `Message` and pass it
 * to `show` or `show_message`, which each implementation answers in its own way:
 * `UnattendedDialogs` looks answers up and echoes them through the console, while `Recording`
 * takes them from a script and stores events. `StreamConsole` keeps at most one progress line open
 * and closes it before printing an ordinary line. `make` ties a console to the dialogs that write
 * through it.
 */
#include "platform/ui/ui.h"

#include <unistd.h>

#include <utility>

#include "platform/db/utf8.h"

namespace ui {

namespace {

// Lines of a dialog text; a carriage return (as the SQL error message carries), CR LF or LF each
// break a line.
std::vector<std::string> text_lines(std::string_view text) {
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            // The moved-from string has an unspecified value, hence the explicit clear before it
            // is reused.
            out.push_back(std::move(cur));
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    // The last piece is added even when empty, so the result has at least one element and callers
    // may use `front()` on an empty text. "a\r\nb" gives "a" and "b"; "a\n" gives "a" and "".
    out.push_back(std::move(cur));
    return out;
}

Button button(std::string label, bool answer) {
    Button b;
    b.label = std::move(label);
    b.answer = answer;
    return b;
}

Dialog message_dialog(DialogKind kind, std::string caption, std::string_view text, std::string label) {
    Dialog d;
    d.kind = kind;
    d.caption = std::move(caption);
    d.text = std::string(text);
    Button b = button(std::move(label), true);
    b.is_default = true;  // the only button has the focus
    d.buttons.push_back(std::move(b));
    // Esc gives the same answer as the single button, so a message dialog answers true either way.
    d.esc_answer = true;
    return d;
}

// The button a question's answer stands for; throws when that answer cannot be given.
const Button& answer_button(const Dialog& d, bool answer) {
    // Disabled buttons are returned too, so the caller has to check `disabled`. The reference
    // points into `d` and is valid only as long as `d` is.
    for (const Button& b : d.buttons)
        if (b.answer == answer) return b;
    throw std::logic_error("dialog has no button for the answer");
}

}  // namespace

// Lays the fields out on a row of cells, each holding one UTF-8 character, so columns count
// characters and not bytes. Later fields overwrite earlier ones: "abcd" at column 0 and then "X"
// at column 2 give "abXd".
std::string compose_progress(const std::vector<ProgressField>& fields) {
    std::vector<std::string> cells;
    for (const ProgressField& f : fields) {
        size_t col = f.column < 0 ? 0 : static_cast<size_t>(f.column);
        std::vector<std::string> chars = db::utf8::chars(f.text);
        // The row only grows, and gaps are filled with spaces: "abc" at 0 and "X" at 5 resize it
        // from 3 to 6 cells, leaving two blanks between them.
        if (cells.size() < col + chars.size()) cells.resize(col + chars.size(), " ");
        for (size_t i = 0; i < chars.size(); ++i) cells[col + i] = std::move(chars[i]);
    }
    std::string out;
    for (const std::string& c : cells) out += c;
    return out;
}

// ---------------------------------------------------------------------------------------------
// StreamConsole

StreamConsole::StreamConsole(std::FILE* out, std::optional<bool> in_place_progress)
    : out_(out), in_place_(in_place_progress ? *in_place_progress : ::isatty(::fileno(out)) == 1) {}

StreamConsole::~StreamConsole() {
    end_progress();
    std::fflush(out_);
}

void StreamConsole::line(std::string_view text) {
    // Ends an open progress line first; otherwise the text would be appended to it.
    end_progress();
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
    // Off a terminal the stream is fully buffered: a run killed or hung later must still leave
    // every line it printed in its log.
    std::fflush(out_);
}

void StreamConsole::host(std::string_view text) {
    // Each line of a multi-line text gets its own mark and goes through `line`, so it is also
    // flushed separately.
    for (const std::string& l : text_lines(text)) {
        std::string marked(kHostMark);
        marked += l;
        line(marked);
    }
}

void StreamConsole::progress(const std::vector<ProgressField>& fields) {
    // Off a terminal a rewritten line would leave '\r' debris in files; the steps' lines stay exact.
    if (!in_place_) return;
    std::string s = compose_progress(fields);
    size_t width = db::utf8::chars(s).size();
    std::string out = "\r" + s;
    // A shorter text must blank out the tail of the previous one: after 10 characters, a text of 7
    // is followed by 3 spaces. The width is counted in characters because the byte length would be
    // too large for non-ASCII text.
    if (width < progress_width_) out.append(progress_width_ - width, ' ');
    std::fwrite(out.data(), 1, out.size(), out_);
    std::fflush(out_);
    progress_open_ = true;
    progress_width_ = width;
}

void StreamConsole::end_progress() {
    if (!progress_open_) return;
    std::fputc('\n', out_);
    progress_open_ = false;
    // The next progress text starts on a fresh row, with nothing left over to cover.
    progress_width_ = 0;
}

void StreamConsole::flush() { std::fflush(out_); }

// ---------------------------------------------------------------------------------------------
// Dialog descriptions

Dialog sqlklaida_dialog(std::string_view text) {
    return message_dialog(DialogKind::SqlError, "SQL klaida", text, "Tęsti");
}
Dialog taip_dialog(std::string_view text) {
    return message_dialog(DialogKind::Info, "Informacija", text, "Gerai");
}
Dialog taipb_dialog(std::string_view text) {
    return message_dialog(DialogKind::DbMessage, "Duomenų bazės pranešimas", text, "OK");
}

// `mode` selects the default button and which button is disabled: 1 and 10 default to "Taip", 2
// and 20 to "Ne", and 10 and 20 also disable the other button. Any other value leaves no default,
// so Enter alone does not answer the interactive dialog.
Dialog taipne_dialog(std::string_view text, int mode) {
    Dialog d;
    d.kind = DialogKind::Question;
    d.caption = "Dėmesio ...";
    d.text = std::string(text);
    d.mode = mode;
    d.esc_answer = false;
    Button yes = button("Taip", true);
    Button no = button("Ne", false);
    switch (mode) {
        case 1: yes.is_default = true; break;
        case 10:
            yes.is_default = true;
            no.disabled = true;
            d.close_box = false;  // Esc still answers "Ne": otherwise no way out but "Taip"
            break;
        case 2: no.is_default = true; break;
        case 20:
            no.is_default = true;
            yes.disabled = true;
            break;
        default: break;
    }
    d.buttons = {std::move(yes), std::move(no)};
    return d;
}

// ---------------------------------------------------------------------------------------------
// Dialogs

bool Dialogs::sqlklaida(std::string_view text) {
    // Counted before showing, so the error is included even if `show` throws.
    ++sql_errors_;
    return show(sqlklaida_dialog(text));
}
bool Dialogs::taip(std::string_view text) { return show(taip_dialog(text)); }
bool Dialogs::taipb(std::string_view text) { return show(taipb_dialog(text)); }
bool Dialogs::taipne(std::string_view text, int mode) { return show(taipne_dialog(text, mode)); }

void Dialogs::message(std::string_view text, bool wait_for_key) {
    show_message(Message{std::string(text), wait_for_key ? MessageWait::Key : MessageWait::None, {}});
}
void Dialogs::notice(std::string_view text, std::chrono::milliseconds timeout) {
    show_message(Message{std::string(text), MessageWait::Timeout, timeout});
}
void Dialogs::clear_message() { clear(); }

// ---------------------------------------------------------------------------------------------
// UnattendedDialogs

UnattendedDialogs::UnattendedDialogs(Console& console, Answers answers, LogSink log)
    : console_(console), answers_(std::move(answers)), log_(std::move(log)) {}

// The console gets the line with the host mark; the optional log sink gets it without.
void UnattendedDialogs::write(std::string_view line) {
    console_.host(line);
    if (log_) log_(line);
}

bool UnattendedDialogs::show(const Dialog& d) {
    std::vector<std::string> lines = text_lines(d.text);
    write("[" + d.caption + "] " + lines.front());
    for (size_t i = 1; i < lines.size(); ++i) write("    " + lines[i]);

    // Only questions need a supplied answer; other kinds are logged as acknowledged with their
    // first button.
    if (d.kind != DialogKind::Question) {
        write("  -> " + d.buttons.front().label);
        return true;
    }
    // The exact question text takes precedence over the context, so one question can be answered
    // differently from the rest of its context.
    auto it = answers_.find(d.text);
    if (it == answers_.end() && !context().empty()) it = answers_.find(context());
    if (it == answers_.end()) {
        std::string msg = "Unattended run stopped: the question \"" + d.text + "\"";
        if (!context().empty()) msg += " of " + context();
        msg += " has no answer. Give it with --answer ";
        std::string key = context().empty() ? std::string("VERSION") : context();
        msg += key + "=taip or --answer " + key + "=ne";
        write(msg);
        throw Stop(msg);
    }
    const Button& b = answer_button(d, it->second);
    if (!b.answer && b.disabled) {  // "Ne" out of reach: Esc gives the same answer
        write("  -> Esc (--answer)");
        return false;
    }
    // Only a "Taip" answer can get here with a disabled button, as in mode 20, because a disabled
    // "Ne" has already returned. The run stops instead of picking the other answer.
    if (b.disabled) {
        std::string msg = "Unattended run stopped: the question \"" + d.text + "\" does not offer the answer \"" +
                          b.label + "\" given with --answer";
        write(msg);
        throw Stop(msg);
    }
    write("  -> " + b.label + " (--answer)");
    return b.answer;
}

// Never waits: the message's wait mode and timeout are ignored.
void UnattendedDialogs::show_message(const Message& m) {
    std::vector<std::string> lines = text_lines(m.text);
    write("[Pranešimas] " + lines.front());
    for (size_t i = 1; i < lines.size(); ++i) write("    " + lines[i]);
}

void UnattendedDialogs::clear() {}

// ---------------------------------------------------------------------------------------------
// Recording

std::vector<std::string> Recording::lines() const {
    std::vector<std::string> out;
    for (const Event& e : events_)
        if (e.kind == Kind::Line) out.push_back(e.text);
    return out;
}

std::vector<ui::Dialog> Recording::dialogs() const {
    std::vector<ui::Dialog> out;
    for (const Event& e : events_)
        if (e.kind == Kind::Dialog) out.push_back(*e.dialog);
    return out;
}

void Recording::line(std::string_view text) { events_.push_back(Event{Kind::Line, std::string(text), {}, true, {}}); }
void Recording::host(std::string_view text) { events_.push_back(Event{Kind::Host, std::string(text), {}, true, {}}); }
void Recording::progress(const std::vector<ProgressField>& fields) {
    events_.push_back(Event{Kind::Progress, compose_progress(fields), {}, true, {}});
}

// A question consumes one scripted answer, in order; other kinds answer true and leave the script
// alone. Both checks throw before the event is stored, so a failed question is not recorded,
// though a refused "Taip" has already been taken off the script.
bool Recording::show(const ui::Dialog& d) {
    bool answer = true;
    if (d.kind == DialogKind::Question) {
        if (script_.empty()) throw std::logic_error("recording: no scripted answer for the question \"" + d.text + "\"");
        answer = script_.front();
        script_.pop_front();
        // Esc gives false whatever the buttons, so only "Taip" can be out of reach.
        if (answer && answer_button(d, true).disabled)
            throw std::logic_error("recording: scripted \"Taip\" for a question where it is disabled");
    }
    events_.push_back(Event{Kind::Dialog, d.text, d, answer, {}});
    return answer;
}

void Recording::show_message(const ui::Message& m) { events_.push_back(Event{Kind::Message, m.text, {}, true, m}); }
void Recording::clear() { events_.push_back(Event{Kind::ClearMessage, {}, {}, true, {}}); }

// ---------------------------------------------------------------------------------------------

bool interactive(const Options& options) { return !options.unattended && ::isatty(0) == 1; }

Ui make(const Options& options) {
    Ui u;
    // The console has to exist first because the dialogs are constructed on a reference to it. It
    // lives on the heap, so its address stays the same when `u` is returned.
    u.console = std::make_unique<StreamConsole>(stdout);
    if (interactive(options))
        u.dialogs = std::make_unique<InteractiveDialogs>(*u.console);
    else
        u.dialogs = std::make_unique<UnattendedDialogs>(*u.console, options.answers, options.log);
    return u;
}

}  // namespace ui
