// quillo-skin dump FILE.ui: the skin as read, as JSON.

#include "cli/skin/command.h"

#include "skin/encodings.h"
#include "skin/fields.h"
#include "skin/skin_model.h"

#include <cstdio>
#include <string>

namespace quillo::cli {
namespace {

class JsonObject {
public:
    JsonObject(std::string& out, int indent) : out_(out), indent_(indent) { out_ += "{"; }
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

void DumpControl(std::string& out, const skin::ControlEntry& e, int indent)
{
    using skin::FieldType;
    JsonObject o(out, indent);
    o.Ascii("Type", skin::KeywordOf(e.kind));
    const skin::ControlRecord& r = *e.record;
    for (const skin::FieldSpec& f : skin::FieldsOf(e.kind)) {
        switch (f.type) {
        case FieldType::Flag:
        case FieldType::Int:
            switch (f.form) {
            case skin::FieldForm::HorAlignKeyword: o.Ascii(f.key, skin::HorAlignKeyword(f.intAt(r))); break;
            case skin::FieldForm::VerAlignKeyword: o.Ascii(f.key, skin::VerAlignKeyword(f.intAt(r))); break;
            case skin::FieldForm::SpinAlignKeyword: o.Ascii(f.key, skin::SpinAlignKeyword(f.intAt(r))); break;
            default: o.Int(f.key, f.intAt(r)); break;
            }
            break;
        case FieldType::Colour: o.Int(f.key, f.colourAt(r)); break;
        case FieldType::Font: o.Text(f.key, skin::EncodeFont(f.fontAt(r))); break;
        case FieldType::Rect: {
            const skin::SkinRect& rc = f.rectAt(r);
            o.Key(f.key);
            out += "[" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " + std::to_string(rc.right) +
                   ", " + std::to_string(rc.bottom) + "]";
            break;
        }
        case FieldType::Text:
        case FieldType::Image:
        case FieldType::NumText: o.Text(f.key, f.textAt(r)); break;
        }
    }
    o.Close();
}

void DumpWindow(std::string& out, const skin::WindowRecord& w, int indent)
{
    JsonObject o(out, indent);
    o.Text("IDs", w.IDs);
    o.Text("BkN", w.BkN);
    o.Text("BkH", w.BkH);
    o.Text("BkS", w.BkS);
    o.Text("BkD", w.BkD);
    o.Text("BkNo", w.BkNo);
    o.Int("IsUseMaskColor", w.IsUseMaskColor);
    o.Int("RValue", skin::RedOf(w.MaskColor));
    o.Int("GValue", skin::GreenOf(w.MaskColor));
    o.Int("BValue", skin::BlueOf(w.MaskColor));
    o.Int("IsResizing", w.IsResizing);
    o.Int("ResizingPtX", w.ResizingPtX);
    o.Int("ResizingPtY", w.ResizingPtY);
    o.Key("controls");
    if (w.controls.empty()) {
        out += "[]";
    } else {
        out += "[\n";
        for (std::size_t i = 0; i < w.controls.size(); ++i) {
            out.append(std::size_t(indent + 4), ' ');
            DumpControl(out, w.controls[i], indent + 4);
            out += i + 1 < w.controls.size() ? ",\n" : "\n";
        }
        out.append(std::size_t(indent + 2), ' ');
        out += "]";
    }
    o.Close();
}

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
    if (const int rc = OpenSkinForCli(args[0]); rc != kExitOk)
        return rc;
    std::string out = "{\n  \"windows\": [";
    const auto& windows = skin::TheSkinModel().windows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        DumpWindow(out, *windows[i], 4);
    }
    out += windows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
}

const SkinCommandRegistrar kRegisterDump{kDump};

}  // namespace
}  // namespace quillo::cli
