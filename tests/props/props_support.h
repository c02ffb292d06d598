#pragma once
// What the property dialog tests share: finding and working controls by id, a record whose
// every field differs from its default, and a fixture that runs a kind's dialog with a driver.

#include "platform/font_color.h"
#include "platform/prompts.h"
#include "scripted.h"
#include "props/control_props.h"
#include "props/property_dialog.h"
#include "skin/fields.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace props_testing {

using platform::ToQString;
using platform::ToU16;
using props::PropertyDialog;
using skin::ControlKind;

inline const QString kSkinPath = QStringLiteral("/skins/demo/demo.ui");

inline QLineEdit* EditOf(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

inline void Click(QDialog& d, int id)
{
    auto* b = d.findChild<QAbstractButton*>(QString::number(id));
    ASSERT_NE(b, nullptr) << "no button " << id;
    b->click();
}

template <class T = QWidget> T* Find(QDialog& d, int id) { return d.findChild<T*>(QString::number(id)); }

inline skin::LogFont MakeFont(const std::u16string& face, int height)
{
    skin::LogFont f;
    f.setHeight(height);
    f.setWeight(700);
    f.setFaceName(face);
    return f;
}

inline std::string Show(const skin::FieldSpec& f, const skin::ControlRecord& r)
{
    switch (f.type) {
    case skin::FieldType::Flag:
    case skin::FieldType::Int: return std::to_string(f.intAt(r));
    case skin::FieldType::Colour: return std::to_string(f.colourAt(r));
    case skin::FieldType::Font: return QString(ToQString(f.fontAt(r).faceName())).toStdString() + "/" +
                                       std::to_string(f.fontAt(r).height());
    case skin::FieldType::Rect: return std::to_string(f.rectAt(r).left) + "," + std::to_string(f.rectAt(r).right);
    default: return ToQString(f.textAt(r)).toStdString();
    }
}

// Every field of `kind` equal in both records, reported by key.
inline void ExpectSameFields(ControlKind kind, const skin::ControlRecord& got, const skin::ControlRecord& want)
{
    for (const skin::FieldSpec& f : skin::FieldsOf(kind))
        EXPECT_EQ(Show(f, got), Show(f, want)) << "field " << f.key;
}

// A limited text box of a kind's dialog and the name its refusal gives, quotes included.
struct LimitCase {
    ControlKind kind;
    int id;
    int limit;
    const char* key;
    const char* named;
};

class PropsTest : public ::testing::Test {
protected:
    platform::ScriptedPrompts prompts;

    // Runs `kind`'s dialog on `record` with `driver` working it; returns the runner's answer.
    bool Run(ControlKind kind, skin::ControlRecord& record, std::function<void(PropertyDialog&)> driver)
    {
        prompts.dialogs.push_back([driver](QDialog& d) { driver(static_cast<PropertyDialog&>(d)); });
        EXPECT_EQ(record.kind(), kind);
        return props::RunControlProperties(nullptr, record, kSkinPath);
    }

    // One character too many is refused with a message naming the field and its limit, the
    // dialog stays open, and the longest allowed text is then stored.
    void ExpectOverLongRefused(const LimitCase& c)
    {
        SCOPED_TRACE(c.key);
        prompts.messages.clear();
        auto record = skin::CreateDefaultRecord(c.kind);
        bool stayedOpen = false;
        // An ID must also be an identifier; digits suit every other box.
        const QChar fill = std::string_view(c.key) == "IDs" ? u'A' : u'7';
        const bool ok = Run(c.kind, *record, [&](PropertyDialog& d) {
            QLineEdit* e = EditOf(Find(d, c.id));
            ASSERT_NE(e, nullptr) << c.id;
            e->setEnabled(true);
            e->setMaxLength(32767);  // as a pasted or stored text would arrive
            e->setText(QString(c.limit + 1, fill));
            Click(d, 1);
            stayedOpen = d.isVisible();
            e->setText(QString(c.limit, fill));
            Click(d, 1);
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(ok);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0], QStringLiteral("Please enter no more than %1 characters in %2.")
                                           .arg(c.limit)
                                           .arg(QString::fromLatin1(c.named)));
        EXPECT_EQ(skin::FindField(c.kind, c.key)->textAt(*record).size(), size_t(c.limit));
    }
};

// A control of a dialog and the field it edits.
struct Bound {
    int id;
    const char* key;
};

// `base` followed by `more`.
inline std::vector<Bound> With(std::vector<Bound> base, std::initializer_list<Bound> more)
{
    base.insert(base.end(), more);
    return base;
}

// A record of `kind` whose every field differs from its default; the "same" flags are off and
// the state images on, so that every field travels. Every Int field holds `intValue`.
inline std::unique_ptr<skin::ControlRecord> NonDefaultRecord(ControlKind kind, int intValue = 2)
{
    auto r = skin::CreateDefaultRecord(kind);
    int n = 0;
    for (const skin::FieldSpec& f : skin::FieldsOf(kind)) {
        ++n;
        const std::string key(f.key);
        switch (f.type) {
        case skin::FieldType::Flag: f.intAt(*r) = f.intAt(*r) ? 0 : 1; break;
        case skin::FieldType::Int: f.intAt(*r) = intValue; break;
        case skin::FieldType::Colour: f.colourAt(*r) = skin::MakeColour(n, 2 * n, 3 * n); break;
        case skin::FieldType::Font: f.fontAt(*r) = MakeFont(u"Face" + ToU16(QString::fromStdString(key)), -n); break;
        case skin::FieldType::Rect: f.rectAt(*r) = {n, n, n + 60, n + 24}; break;
        case skin::FieldType::NumText: f.textAt(*r) = ToU16(QString::number(n)); break;
        case skin::FieldType::Image: f.textAt(*r) = ToU16("C:\\art\\" + QString::fromStdString(key) + ".bmp"); break;
        case skin::FieldType::Text: f.textAt(*r) = ToU16("t_" + QString::fromStdString(key)); break;
        }
        if (key.find("Same") != std::string::npos)
            f.intAt(*r) = 0;
        if (key == "IsSpecifyImages")
            f.intAt(*r) = 1;
    }
    return r;
}

}  // namespace props_testing
