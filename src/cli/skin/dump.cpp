// quillo-skin dump FILE.ui: the skin as read, as JSON.

#include "cli/skin/command.h"

#include "skin/encodings.h"
#include "skin/fields.h"
#include "skin/skin_model.h"

#include <cstdio>
#include <string>

namespace quillo::cli {
namespace {

// Writes one JSON object piece by piece onto a string shared with its caller. The constructor
// opens the brace, and Close must be called exactly once after the last member, as no destructor
// does it. A nested value is written by calling Key and then appending to the same string.
class JsonObject {
public:
    JsonObject(std::string& out, int indent) : out_(out), indent_(indent) { out_ += "{"; }
    // The separator goes before each key, not after each value, so no trailing comma can arise.
    // The key is copied unescaped and must hold no quote, backslash or control character.
    void Key(std::string_view key)
    {
        out_ += first_ ? "\n" : ",\n";
        first_ = false;
        out_.append(std::size_t(indent_ + 2), ' ');
        out_ += '"';
        out_ += key;
        out_ += "\": ";
    }
    void Int(std::string_view key, long long v)
    {
        Key(key);
        out_ += std::to_string(v);
    }
    void Text(std::string_view key, std::u16string_view v)
    {
        Key(key);
        AppendJsonString(out_, v);
    }
    // For plain keywords only: the value is not escaped, unlike in Text.
    void Ascii(std::string_view key, std::string_view v)
    {
        Key(key);
        out_ += '"';
        out_ += v;
        out_ += '"';
    }
    void Close()
    {
        out_ += "\n";
        out_.append(std::size_t(indent_), ' ');
        out_ += "}";
    }

private:
    std::string& out_;
    int indent_;
    bool first_ = true;
};

// Every field of `fields` under its key, whatever its write condition.
template <class Spec>
void DumpFields(std::string& out, JsonObject& o, std::span<const Spec> fields, const typename Spec::Record& r)
{
    // out must be the string that o was built on, because the rectangle case appends to it
    // directly after o.Key.
    for (const Spec& f : fields) {
        if (!f.isRead())
            continue;  // an echo of another field
        VisitField(f, r, skin::Overloaded{
            [&](const int& v) {
                // A number that has a keyword in this field's form is printed as that keyword in
                // quotes; one without stays a bare number, so a key can hold either type.
                const std::string_view keyword = skin::KeywordInForm(f.form, v);
                if (keyword.empty())
                    o.Int(f.key, v);
                else
                    o.Ascii(f.key, keyword);
            },
            [&](const skin::Colour& v) {
                // A colour can be spread over separate red, green and blue fields of one record
                // value. Each such field prints its own channel; in other forms the colour is
                // printed as one number.
                switch (f.form) {
                case skin::FieldForm::Red: o.Int(f.key, skin::RedOf(v)); break;
                case skin::FieldForm::Green: o.Int(f.key, skin::GreenOf(v)); break;
                case skin::FieldForm::Blue: o.Int(f.key, skin::BlueOf(v)); break;
                default: o.Int(f.key, v); break;
                }
            },
            [&](const skin::LogFont& v) { o.Text(f.key, skin::EncodeFont(v)); },
            [&](const skin::SkinRect& rc) {
                o.Key(f.key);
                out += "[" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " +
                       std::to_string(rc.right) + ", " + std::to_string(rc.bottom) + "]";
            },
            [&](const skin::Text& v) { o.Text(f.key, v); },
        });
    }
}

// The caller has already indented the line for the opening brace; indent only places the keys, two
// deeper, and the closing brace.
void DumpControl(std::string& out, const skin::ControlRecord& r, int indent)
{
    JsonObject o(out, indent);
    o.Ascii("Type", skin::KeywordOf(r.kind()));
    DumpFields(out, o, skin::FieldsOf(r.kind()), r);
    o.Close();
}

// With indent 4, the window's keys sit at column 6, each control's braces at 8 and its keys at 10,
// and the closing bracket of the array returns to 6.
void DumpWindow(std::string& out, const skin::WindowRecord& w, int indent)
{
    JsonObject o(out, indent);
    DumpFields(out, o, skin::WindowFieldTable(), w);
    o.Key("controls");
    if (w.controls.empty()) {
        out += "[]";
    } else {
        out += "[\n";
        for (std::size_t i = 0; i < w.controls.size(); ++i) {
            out.append(std::size_t(indent + 4), ' ');
            DumpControl(out, *w.controls[i], indent + 4);
            out += i + 1 < w.controls.size() ? ",\n" : "\n";
        }
        out.append(std::size_t(indent + 2), ' ');
        out += "]";
    }
    o.Close();
}

// Declared ahead because kDump points to RunDump, while RunDump needs kDump for its usage error.
int RunDump(const Args& args);

const SkinCommand kDump{
    "dump",
    "FILE.ui",
    "Print the skin as read, as JSON.",
    "The output is {\"windows\": [...]}: the windows in file order, each with every field under\n"
    "its skin-file key and a \"controls\" array in tab order, each control with its \"Type\"\n"
    "keyword and every key of its kind. Exit 0; 1 when the file is missing, a folder, a device\n"
    "or a pipe, or cannot be read; 2 when it is not UTF-16.",
    RunDump,
};

int RunDump(const Args& args)
{
    if (args.size() != 1)
        return UsageError(kDump);
    // OpenSkinForCli has already printed the error line, so only its exit code is passed on.
    if (const int rc = OpenSkinForCli(args[0]); rc != kExitOk)
        return rc;
    std::string out = "{\n  \"windows\": [";
    const auto& windows = skin::TheSkinModel().windows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        DumpWindow(out, *windows[i], 4);
    }
    // Without windows the bracket closes on the same line, giving "windows": [].
    out += windows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
}

// Registers during static initialisation; it stands after kDump because objects in one source file
// are initialised from top to bottom.
const SkinCommandRegistrar kRegisterDump{kDump};

}  // namespace
}  // namespace quillo::cli
