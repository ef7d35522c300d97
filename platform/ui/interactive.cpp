// The dialogs drawn in a terminal, answered with single keys.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

#include "platform/ui/ui.h"

namespace ui {

namespace {

// Puts the terminal into single-key mode for the life of the object; signals (Ctrl-C) stay on.
class RawMode {
public:
    explicit RawMode(int fd) : fd_(fd) {
        if (::tcgetattr(fd_, &saved_) != 0) return;
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        active_ = ::tcsetattr(fd_, TCSANOW, &raw) == 0;
    }
    ~RawMode() {
        if (active_) ::tcsetattr(fd_, TCSANOW, &saved_);
    }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;
    bool active() const { return active_; }

private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

enum class KeyKind { Enter, Escape, Char, End };
struct Key {
    KeyKind kind;
    char c = 0;
};

bool readable(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeout_ms) > 0;
}

// One key in single-key mode. An escape sequence (arrow keys and the like) is swallowed whole and
// read as no key at all, so only a lone Esc counts as Esc.
std::optional<Key> read_key(int fd) {
    char c = 0;
    ssize_t n = ::read(fd, &c, 1);
    if (n <= 0) return Key{KeyKind::End};
    if (c == '\x1b') {
        if (!readable(fd, 30)) return Key{KeyKind::Escape};
        // CSI or SS3 sequence: ESC '[' or 'O', parameter bytes, then one final byte in '@'..'~'.
        char next = 0;
        if (::read(fd, &next, 1) <= 0) return Key{KeyKind::End};
        if (next != '[' && next != 'O') return std::nullopt;  // Alt with a key
        for (int i = 0; i < 32 && readable(fd, 30); ++i) {
            char b = 0;
            if (::read(fd, &b, 1) <= 0) break;
            if (next == 'O' || (b >= '@' && b <= '~')) break;
        }
        return std::nullopt;
    }
    if (c == '\r' || c == '\n') return Key{KeyKind::Enter};
    return Key{KeyKind::Char, c};
}

// One whole line when the input is no terminal that takes single-key mode.
std::optional<std::string> read_line(int fd) {
    std::string s;
    char c = 0;
    for (;;) {
        ssize_t n = ::read(fd, &c, 1);
        if (n <= 0) return s.empty() ? std::nullopt : std::optional<std::string>(s);
        if (c == '\n') return s;
        if (c != '\r') s += c;
    }
}

std::string lower_ascii(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string trim(std::string s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

const Button* default_button(const Dialog& d) {
    for (const Button& b : d.buttons)
        if (b.is_default && !b.disabled) return &b;
    return nullptr;
}

// The enabled button whose label starts with the letter, or whose whole label is the word.
const Button* button_for(const Dialog& d, const std::string& word) {
    std::string w = lower_ascii(word);
    for (const Button& b : d.buttons) {
        if (b.disabled) continue;
        std::string l = lower_ascii(b.label);
        if (w == l || (w.size() == 1 && !l.empty() && l[0] == w[0])) return &b;
    }
    return nullptr;
}

// The text indented under the caption; a carriage return (the SQL error message has one) breaks
// the line like a line feed.
void write_text(std::FILE* out, std::string_view text) {
    std::string s = "  ";
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            s += "\n  ";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            s += c;
        }
    }
    s += '\n';
    std::fwrite(s.data(), 1, s.size(), out);
}

}  // namespace

InteractiveDialogs::InteractiveDialogs(Console& console, int in_fd, std::FILE* out)
    : console_(console), in_fd_(in_fd), out_(out) {
    if (!out_) {
        out_ = std::fopen("/dev/tty", "w");
        own_out_ = out_ != nullptr;
        if (!out_) out_ = stderr;
    }
}

InteractiveDialogs::~InteractiveDialogs() {
    if (own_out_) std::fclose(out_);
}

bool InteractiveDialogs::show(const Dialog& d) {
    console_.end_progress();
    console_.flush();

    std::fprintf(out_, "\n=== %s ===\n", d.caption.c_str());
    write_text(out_, d.text);
    std::string buttons, hint;
    for (const Button& b : d.buttons) {
        if (!buttons.empty()) buttons += "   ";
        if (b.disabled)
            buttons += "(" + b.label + ")";
        else if (b.is_default)
            buttons += "[>" + b.label + "<]";
        else
            buttons += "[ " + b.label + " ]";
        if (!b.disabled) hint += std::string(hint.empty() ? "" : ", ") + b.label.substr(0, 1) + ": " + b.label;
    }
    if (const Button* def = default_button(d)) hint += ", Enter: " + def->label;
    hint += ", Esc: " + std::string(d.esc_answer ? d.buttons.front().label : "Ne");
    std::fprintf(out_, "  %s\n  (%s)\n", buttons.c_str(), hint.c_str());
    std::fflush(out_);

    RawMode raw(in_fd_);
    for (;;) {
        if (raw.active()) {
            std::optional<Key> k = read_key(in_fd_);
            if (!k) continue;
            if (k->kind == KeyKind::End || k->kind == KeyKind::Escape) return d.esc_answer;
            if (k->kind == KeyKind::Enter || (k->kind == KeyKind::Char && k->c == ' ')) {
                if (const Button* def = default_button(d)) return def->answer;
                continue;  // no button has the focus
            }
            if (const Button* b = button_for(d, std::string(1, k->c))) return b->answer;
        } else {
            std::fprintf(out_, "> ");
            std::fflush(out_);
            std::optional<std::string> l = read_line(in_fd_);
            if (!l) return d.esc_answer;
            std::string w = lower_ascii(trim(*l));
            if (w == "esc") return d.esc_answer;
            if (w.empty()) {
                if (const Button* def = default_button(d)) return def->answer;
                continue;
            }
            if (const Button* b = button_for(d, w)) return b->answer;
        }
    }
}

void InteractiveDialogs::show_message(const Message& m) {
    console_.end_progress();
    console_.flush();
    std::fprintf(out_, "\n");
    write_text(out_, m.text);
    if (m.wait == MessageWait::Key) std::fprintf(out_, "  (press any key)\n");
    std::fflush(out_);
    if (m.wait == MessageWait::None) return;

    RawMode raw(in_fd_);
    if (m.wait == MessageWait::Timeout) {
        int ms = static_cast<int>(m.timeout.count());
        if (readable(in_fd_, ms < 0 ? 0 : ms)) {
            char junk[64];
            [[maybe_unused]] ssize_t n = ::read(in_fd_, junk, sizeof junk);
        }
        return;
    }
    if (raw.active()) {
        while (!read_key(in_fd_)) {
        }
    } else {
        read_line(in_fd_);
    }
}

void InteractiveDialogs::clear() {}

}  // namespace ui
