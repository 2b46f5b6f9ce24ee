#pragma once

// A sentence of the plain C++ core that a window shows in the reader's
// language: an English template with %1, %2 ... and what fills them. The
// template is the code of the sentence and the key of its translation;
// english() is the sentence the command line prints. Header only and without
// Qt, so every part of the program uses it.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Marks a template of the core for the translators: lupdate reads it as
// QT_TRANSLATE_NOOP(context, text). It makes a Text::Message.
#define VESMARQ_TR(context, text) (::Text::Message{(context), (text), {}, {}})

namespace Text {

struct Message {
    const char *context = nullptr;  // the translators' context, a string literal
    const char *text = nullptr;     // the English template, a string literal; none for a plain text
    std::vector<Message> args;      // what fills %1, %2 ...
    std::string plain;              // the text itself (UTF-8) when there is no template: a number, a label

    // A text that stays as it is in every language.
    static Message plainText(std::string value)
    {
        Message m;
        m.plain = std::move(value);
        return m;
    }

    bool empty() const { return (text == nullptr || *text == '\0') && plain.empty(); }

    // The next %n filled with value.
    Message arg(Message value) &&
    {
        args.push_back(std::move(value));
        return std::move(*this);
    }
    Message arg(std::string value) && { return std::move(*this).arg(plainText(std::move(value))); }
    Message arg(const char *value) && { return std::move(*this).arg(std::string(value)); }
    Message arg(std::size_t value) && { return std::move(*this).arg(std::to_string(value)); }
    Message arg(int value) && { return std::move(*this).arg(std::to_string(value)); }

    // The English sentence: the template with each %n (1 to 9) replaced by
    // the English of args[n - 1]; a %n with no arg stays as it is.
    std::string english() const
    {
        if (text == nullptr)
            return plain;
        const std::string form(text);
        std::string out;
        out.reserve(form.size());
        for (std::size_t i = 0; i < form.size(); ++i) {
            const std::size_t n = argAt(form.data(), form.size(), i);
            if (n < args.size()) {
                out += args[n].english();
                ++i;
            } else {
                out += form[i];
            }
        }
        return out;
    }

    // The index of the arg whose %n begins at form[i], or one past the
    // last when none does. form holds UTF-16 code units or bytes.
    template <typename Unit>
    static std::size_t argAt(const Unit *form, std::size_t size, std::size_t i)
    {
        if (form[i] == Unit('%') && i + 1 < size && form[i + 1] >= Unit('1') && form[i + 1] <= Unit('9'))
            return static_cast<std::size_t>(form[i + 1] - Unit('1'));
        return static_cast<std::size_t>(-1);
    }
};

}  // namespace Text
