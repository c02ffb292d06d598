#pragma once
// PropertyDialog: the one dialog class behind every property dialog. A dialog is a short
// description written with the builders below; the bindings they create do all the data
// exchange, so copying a record in and back is one loop over them.
//
// Usage (a control kind's dialog; see caption_dialogs.cpp for complete ones):
//
//   void DescribeTreeList(PropertyDialog& d, const skin::ControlRecord&)
//   {
//       d.setWindowTitle("Tree List Control Properties");
//       d.idBox();                                          // 1013 "ID:" -> IDs, 64 chars
//       {
//           auto g = d.group("", 2);                        // group box, check boxes in 2 columns
//           d.check(1188, "Visible", "IsVisible");          // field by its skin key
//           d.check(1219, "Variable item height", "IsVariableItemHeight");
//       }
//   }
//
// and one row in the describer table (control_props.cpp) plus its declaration in dialogs.h.
//
// Fields: a key of the kind's field table ("Caption") or of its fields no key carries (e.g.
// IsDisableNoScrollEdit, or SLIDER's UseToolTip); in the window's dialog, a key of the window's
// field table ("BkN", "RValue"). Keys bind to the dialog's own working record;
// RunControlProperties copies the item's record into it before the dialog runs and back after
// OK, binding by binding, each binding copied only while its condition holds (Row::copyIf,
// evaluated on the source). A window field travels while the window's table would write its
// key: the mask colour only while the mask is used, the resizing point only while resizing.
// A number bound to a text box (a window's mask channel or resizing point) shows as decimal
// digits, kept as typed while the dialog is open, and goes back as the number they make.
//
// Layout: rows go into the current container; group() and columns() open nested containers
// for as long as the returned Scope lives. Text rows are label | box | button; check boxes and
// buttons fill the container's cells left to right.
//
// Data exchange: writeControls() shows the fields, readControls(true) reads them back and
// refuses an over-long text with a message naming the field and its limit (false: the dialog
// stays open). OK runs the accept hooks, then readControls(true), then closes.

#include "skin/fields.h"
#include "skin/records.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace props {

class CFontPreview;

// Where a dialog control's value lives: one of the value types a dialog edits.
using FieldValue = std::variant<int*, skin::Colour*, skin::LogFont*, skin::Text*>;

// What a control edits: a key of the dialog's record (see the header comment).
class Field {
public:
    Field(const char* key) : key_(key) {}

private:
    friend class PropertyDialog;
    const char* key_ = nullptr;
};

// Which form a browsed image takes in its field.
enum class ImagePath {
    FullPath,
    BareName,
    // The full path while the dialog is open, copied back as the file name alone (the window's
    // images lie in the skin file's folder).
    FullPathCopiedBackBare,
};

// A predicate on a record: the source when copying in, the dialog's fields when copying back.
using CopyCondition = std::function<bool(const skin::ControlRecord&)>;

struct Binding;

// What a builder made: the row's label, its control, its button (each may be null) and the
// binding, whose copying conditions can be refined.
struct Row {
    QLabel* label = nullptr;
    QWidget* widget = nullptr;
    QPushButton* button = nullptr;
    Binding* binding = nullptr;

    QLineEdit* edit() const;       // the text box (also the ID combo box's editor)
    QCheckBox* checkBox() const;
    QComboBox* comboBox() const;
    // Copied in and back only while `when` holds on the source (a control record's field).
    Row& copyIf(CopyCondition when);
    // Copied in and back only when `yes`; otherwise the control is shown but never copied.
    Row& copyOnlyIf(bool yes);
    // The control shows the value but never changes it (and is disabled): the stored value
    // passes through untouched.
    Row& passThrough();
    // Gives the row's label a numeric id of its own (e.g. 1218 beside 1217).
    Row& labelId(int id);
    // Hides the row's label, control and button.
    Row& hide();
    // Enables or disables the row's label and control (not its button).
    Row& setEnabled(bool on);
    // The field's name in the over-long-text message, where the label alone would not tell
    // (two boxes both labelled "offset:").
    Row& named(const QString& name);
};

class PropertyDialog : public QDialog {
    Q_OBJECT
public:
    // A control kind's dialog: keys bind to a working record of `kind`.
    PropertyDialog(QWidget* parent, skin::ControlKind kind, const QString& skinFilePath);
    // The window's dialog: keys bind to a working copy of the window's own fields.
    struct ForWindow {};
    PropertyDialog(QWidget* parent, ForWindow, const QString& skinFilePath);
    ~PropertyDialog() override;

    // The kind of a control kind's dialog; none for the window's dialog.
    std::optional<skin::ControlKind> kind() const
    {
        return working_ ? std::optional(working_->kind()) : std::nullopt;
    }
    const QString& skinFilePath() const { return skinFilePath_; }
    // The dialog's fields for a control kind (null for the window's dialog).
    skin::ControlRecord* fields() { return working_.get(); }
    // The window's dialog's fields (null for a control kind's dialog).
    skin::WindowFields* windowFields() { return window_.get(); }

    // --- layout ---
    class Scope {
    public:
        explicit Scope(PropertyDialog* d) : d_(d) {}
        Scope(Scope&& o) noexcept : d_(o.d_) { o.d_ = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();
        // For columns(): closes the current column and opens the next one.
        void next();

    private:
        PropertyDialog* d_;
    };
    // A group box titled `title` (no frame title when empty); check boxes and buttons added
    // inside fill `cells` columns.
    [[nodiscard]] Scope group(const QString& title, int cells = 1, int id = 0);
    // Side-by-side columns; Scope::next() moves to the next one.
    [[nodiscard]] Scope columns();
    // Everything built after this call is the expanded part: hidden until "More..." (1083)
    // is pressed, below the invisible marker 1084 under the OK, Cancel and More... buttons.
    void expandedPart();

    // --- rows ---
    // A labelled text box; `limit` 0 means no limit.
    Row text(int id, const QString& label, Field field, int limit = 0);
    // A labelled text box that takes digits only.
    Row digits(int id, const QString& label, Field field, int limit);
    Row check(int id, const QString& label, Field field);
    // A drop-down list bound to an int. By default the value is the item index; `toIndex`
    // and `fromIndex` map other encodings. A value with no item shows no selection and is
    // kept as it is.
    Row dropDown(int id, const QString& label, Field field, const QStringList& items,
                 std::function<int(int)> toIndex = nullptr, std::function<int(int)> fromIndex = nullptr);
    // A text box with its "Browser..." button, which opens the picture file dialog and stores
    // the chosen file in the form `path` asks for. `afterBrowse` runs (fields read, controls
    // not yet written back) with the chosen full path.
    Row image(int id, const QString& label, Field field, int buttonId, ImagePath path, int limit = 256,
              const QString& buttonText = QStringLiteral("Browser..."),
              std::function<void(const QString& chosen)> afterBrowse = nullptr);
    // A "Font..." button that edits a font with the font dialog, without a preview.
    Row fontButton(int id, Field field, const QString& text = QStringLiteral("Font..."));
    // A labelled drop-down list bound to no field: shown (or hidden) where a kind stores no
    // value for it, e.g. the alignment lists of kinds that keep only the offsets.
    Row choice(int id, const QString& label, const QStringList& items = {});
    // A plain push button or label, for controls the dialog shows but does not bind.
    QPushButton* button(int id, const QString& text);
    QLabel* label(int id, const QString& text);

    // --- the controls that recur on control dialogs ---
    Row idBox();                                                         // 1013 "ID:" IDs, 64
    Row tag();                                                           // 1216 "Tag:" Tag, 512
    Row rightToLeft();                                                   // 1018, hidden pass-through
    void toolTips(const QString& label = QStringLiteral("Use Tool Tips")); // 1041 + 1042 (512)
    // 1019..1022: the alignment lists and their offsets (4 digits).
    void alignment(const QString& horLabel = QStringLiteral("Horizontal alignment"),
                   const QString& verLabel = QStringLiteral("Vertical alignment"));
    Row maskBitmap();                                                    // 1099 + 1102, full path
    // The text group of one state: preview, "Same Normal Font", "Font...", "Same Normal Color",
    // "Color..." with the ids of that state; the "same" rules tie it to the normal row.
    void stateText(skin::StateSuffix state);

    // --- rules and hooks ---
    // A copying condition for Row::copyIf: the record's flag `flag` is set (`on`) or clear.
    CopyCondition whileFlag(Field flag, bool on = true);
    // `box` enables `targets` while ticked: applied when the dialog opens and on every click,
    // after reading the fields.
    void enables(QCheckBox* box, std::vector<QWidget*> targets);
    // Runs when the dialog opens, after the fields are shown.
    void onOpen(std::function<void()> hook);
    // Runs when OK is pressed, before the fields are read; return false to stay open.
    void onAccept(std::function<bool()> hook);

    // --- data exchange ---
    void writeControls();
    // Reads every control into its field. With `validate`, stops at the first over-long text,
    // says so and returns false.
    bool readControls(bool validate = false);
    // Re-applies the enabling rules and the state rows' previews.
    void applyRules();

    // Control dialogs: copies `record` into the fields, binding by binding.
    void copyIn(const skin::ControlRecord& record);
    // Control dialogs: copies the fields back into `record`.
    void copyBack(skin::ControlRecord& record) const;
    // The window's dialog: the same with the window's fields.
    void copyIn(const skin::WindowFields& record);
    void copyBack(skin::WindowFields& record) const;

    // The control with numeric id `id` (its objectName), or null.
    template <class T = QWidget> T* control(int id) const { return findChild<T*>(QString::number(id)); }

    // Builds the button row (if not built yet), shows the fields, applies the rules and
    // collapses the dialog; run() calls it. Safe to call more than once.
    void prepare();
    // prepare(), then runs the dialog modally (through platform::ExecDialog); true on OK.
    bool run();

    bool isExpanded() const { return expanded_; }
    void toggleExpanded();

    void accept() override;

private:
    struct Container;
    struct StateRow;

    void init();
    Binding& bind(int id, Field field, QWidget* widget, int kind);
    void fitToLine(Binding& b);
    void addRowWidgets(QLabel* label, QWidget* widget, QWidget* button);
    void addCell(QWidget* widget);
    void push(std::unique_ptr<Container> c);
    void pop();
    void closeScope();
    Container& top();
    QWidget* newControl(QWidget* w, int id);
    void browse(Binding& b, ImagePath path, const std::function<void(const QString&)>& after);
    void buildButtons();
    void updateStateRows();
    QString fieldName(const QString& label) const;

    QString skinFilePath_;
    std::unique_ptr<skin::ControlRecord> working_;
    std::unique_ptr<skin::WindowFields> window_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::vector<std::unique_ptr<Container>> stack_;
    std::vector<std::pair<QCheckBox*, std::vector<QWidget*>>> rules_;
    std::vector<std::unique_ptr<StateRow>> stateRows_;
    std::vector<std::function<void()>> openHooks_;
    std::vector<std::function<bool()>> acceptHooks_;
    QVBoxLayout* mainLayout_ = nullptr;
    QWidget* collapsedPart_ = nullptr;
    QWidget* expandedPart_ = nullptr;
    QWidget* marker_ = nullptr;
    QPushButton* moreButton_ = nullptr;
    bool buttonsBuilt_ = false;
    bool prepared_ = false;
    bool expanded_ = true;
};

}  // namespace props
