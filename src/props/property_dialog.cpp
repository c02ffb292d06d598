#include "props/property_dialog.h"

#include "platform/font_color.h"
#include "platform/labels.h"
#include "platform/prompts.h"
#include "props/file_dialog_ex.h"
#include "props/font_preview.h"
#include "skin/encodings.h"
#include "skin/kinds.h"
#include "skin/names.h"
#include "skin/skin_check.h"
#include "skin/writer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

namespace props {

// How a binding shows its value.
enum BindingKind { kCheck, kLine, kIdCombo, kDropDown, kNone };

// Ties one field to the widget that edits it. `value` points into the working record or at this
// object's own `digits`, and click handlers keep references to bindings, so a binding must stay at
// one address: it lives on the heap and is never moved.
struct Binding {
    BindingKind kind = kNone;
    FieldValue value;  // the dialog's field
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
    int limit = 0;
    QString name;  // for messages
    std::function<int(int)> toIndex, fromIndex;
    bool readBack = true;
    // Record copying: the field in the records copied in and back (none: never copied).
    std::variant<std::monostate, const skin::FieldSpec*, const skin::WindowFieldSpec*> spec;
    CopyCondition copyIf;  // a control record's field only
    // A number shown in a text box: the box's text, which `value` points at.
    std::optional<skin::Text> digits;
    bool copiedBackBare = false;  // a path copied back as its file name

    // These accessors throw std::bad_variant_access when the field has another type, so the
    // binding kind has to suit the field.
    int& intValue() const { return *std::get<int*>(value); }
    skin::Text& textValue() const { return *std::get<skin::Text*>(value); }
    QLineEdit* lineEdit() const
    {
        // Works only because idBox() makes its combo editable; a combo that is not editable has no
        // line edit.
        if (kind == kIdCombo)
            return static_cast<QComboBox*>(widget)->lineEdit();
        return kind == kLine ? static_cast<QLineEdit*>(widget) : nullptr;
    }
};

namespace {

// The dialog's field in the working record; a rectangle is no dialog value.
template <class Spec>
FieldValue ValueIn(const Spec& spec, typename Spec::Record& working)
{
    // The pointer returned leads straight into `working`, so that record must stay in place for as
    // long as the binding exists.
    return skin::VisitField(spec, working, skin::Overloaded{
        [](skin::SkinRect&) -> FieldValue { throw std::logic_error("a rectangle cannot be bound to a dialog control"); },
        [](auto& v) -> FieldValue { return &v; },
    });
}

// The field of `kind` with that key, keyed or not.
const skin::FieldSpec* FieldOfKind(skin::ControlKind kind, std::string_view key)
{
    // The keyed lookup comes first; the unkeyed fields are searched one by one only when it finds
    // nothing. Null means the kind has no such field, which bind() turns into an exception.
    if (const skin::FieldSpec* f = skin::FindField(kind, key))
        return f;
    for (const skin::FieldSpec& f : skin::DescriptorOf(kind).unkeyed)
        if (f.key == key)
            return &f;
    return nullptr;
}

// A number field's value: an int, or the channel of a colour its form names.
template <class Spec>
int NumberIn(const Spec& spec, const typename Spec::Record& r)
{
    return skin::VisitField(spec, r, skin::Overloaded{
        [](const int& v) { return v; },
        [&](const skin::Colour& c) {
            // A negative shift means the form names no single channel, so there is no one number
            // to show.
            if (skin::ChannelShiftOf(spec.form) < 0)
                throw std::logic_error("only a colour's channel can be shown as a number");
            return skin::ChannelAt(c, skin::ChannelShiftOf(spec.form));
        },
        [](const auto&) -> int { throw std::logic_error("the field is no number"); },
    });
}

// The reverse of NumberIn(). A colour is rebuilt from its present value with the one channel
// given, so several boxes can each edit a channel of the same colour. Other field types are
// ignored; NumberIn() has already thrown for them when the box was bound.
template <class Spec>
void SetNumberIn(const Spec& spec, typename Spec::Record& r, int value)
{
    skin::VisitField(spec, r, skin::Overloaded{
        [&](int& v) { v = value; },
        [&](skin::Colour& c) { c = skin::WithChannel(c, skin::ChannelShiftOf(spec.form), value); },
        [](auto&) {},
    });
}

skin::Text DecimalText(int value)
{
    skin::Text t;
    skin::AppendInt(t, value);
    return t;
}

// Whether a binding's field travels from `source`: a control field while the binding's own
// condition holds, a window field while the window's table writes its key.
bool Travels(const Binding& b, const skin::FieldSpec&, const skin::ControlRecord& source)
{
    // No condition means the field travels every time.
    return !b.copyIf || b.copyIf(source);
}
bool Travels(const Binding&, const skin::WindowFieldSpec& spec, const skin::WindowFields& source)
{
    return !spec.writeIf || spec.writeIf(source);
}

// File name and extension of a path that may use either separator.
QString BareName(const QString& path)
{
    // lastIndexOf() gives -1 for a separator that does not occur, so a plain name has cut -1 and
    // is returned whole. For "a/b\c.png" the positions are 1 and 3, and mid(4) leaves "c.png".
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

// Copies every binding's field of Spec's records from `from` to `to`: into the dialog's working
// record (or a box's digits) from the record shown, or back.
enum class Way { In, Back };
// Spec picks control or window fields; both directions share the loop so that they treat the same
// bindings alike. Fields without a binding are not touched in `to`.
template <class Spec>
void CopyBindings(const std::vector<std::unique_ptr<Binding>>& bindings, typename Spec::Record& to,
                  const typename Spec::Record& from, Way way)
{
    for (const auto& b : bindings) {
        // Null for a binding detached by copyOnlyIf(false), and for one that belongs to the other
        // type of record.
        const Spec* const* found = std::get_if<const Spec*>(&b->spec);
        // The condition is asked of the source. On the way back that is the working record, so a
        // flag the user has just changed decides whether the field it governs is copied.
        if (!found || !Travels(*b, **found, from))
            continue;
        const Spec& spec = **found;
        // For a number in a text box the digits are the live value: copying in leaves the working
        // record's own number as it was, and copying back parses the digits instead of reading
        // that number.
        if (b->digits && way == Way::In)
            *b->digits = DecimalText(NumberIn(spec, from));
        else if (b->digits)
            SetNumberIn(spec, to, skin::ParseDecimal(*b->digits, skin::kDigitsOnly));
        else
            skin::VisitField(spec, to, from, [](auto& t, const auto& f) { t = f; });
        // Shortened only in the destination; the working record and the box keep the full path.
        if (way == Way::Back && b->copiedBackBare)
            spec.textAt(to) = platform::ToU16(BareName(platform::ToQString(spec.textAt(to))));
    }
}

// Why the skin file would give back less than `typed` in the binding's field, or nothing when
// it keeps it whole. A key line's value ends at a line break or a second '=', and the reader
// trims it on both sides, so only a quoted text keeps white space at its ends. An image
// written as its file name is judged by that name alone.
std::optional<QString> UnkeptText(const Binding& b, const QString& typed)
{
    const skin::FieldForm form = std::visit(
        skin::Overloaded{
            [](std::monostate) { return skin::FieldForm::Plain; },
            [](const auto* spec) { return spec ? spec->form : skin::FieldForm::Plain; },
        },
        b.spec);
    const bool asName = form == skin::FieldForm::FileName || form == skin::FieldForm::Copied || b.copiedBackBare;
    const QString kept = asName ? BareName(typed) : typed;
    for (const QChar c : kept)
        if (c == u'=' || c == u'\n' || c == u'\r' || c == u'\0')
            return QStringLiteral("\"%1\" cannot hold \"=\" or a line break: the skin file keeps only the text "
                                  "before it.")
                .arg(b.name);
    if (form != skin::FieldForm::Quoted && skin::Trim(platform::ToU16(kept)).size() != std::size_t(kept.size()))
        return QStringLiteral("\"%1\" cannot begin or end with a space: the skin file does not keep it.").arg(b.name);
    return std::nullopt;
}

// The letter becomes part of the field keys stateText() builds, so it must match the keys of the
// record. The last return serves a value outside the enumeration.
const char* StateLetter(skin::StateSuffix s)
{
    switch (s) {
    case skin::StateSuffix::N: return "N";
    case skin::StateSuffix::H: return "H";
    case skin::StateSuffix::S: return "S";
    case skin::StateSuffix::D: return "D";
    }
    return "N";
}

// The grid of a container's rows (label | control | button): the controls' column takes the
// spare width, so a wide row elsewhere (a group, a row of columns) does not push the boxes
// away from their labels.
QGridLayout* RowGrid(QWidget* host, bool flush)
{
    // Passing the host makes the grid its layout, and the host then owns it. Flush grids drop
    // their margins so that nested columns line up with the rows around them.
    auto* grid = new QGridLayout(host);
    grid->setColumnStretch(1, 1);
    if (flush)
        grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

}  // namespace

// --- Row ---

QLineEdit* Row::edit() const { return binding ? binding->lineEdit() : qobject_cast<QLineEdit*>(widget); }
// Null when the row holds another type of widget, or none.
QCheckBox* Row::checkBox() const { return qobject_cast<QCheckBox*>(widget); }
QComboBox* Row::comboBox() const { return qobject_cast<QComboBox*>(widget); }

// Replaces any earlier condition. Like the other modifiers here it returns the row for chaining,
// and does nothing on a row without a binding, such as one from choice().
Row& Row::copyIf(CopyCondition when)
{
    if (binding)
        binding->copyIf = std::move(when);
    return *this;
}

// Passing false cuts the field off from copyIn() and copyBack(), while the widget still exchanges
// its value with the working record. Passing true changes nothing and does not restore a field cut
// off earlier.
Row& Row::copyOnlyIf(bool yes)
{
    if (binding && !yes)
        binding->spec = std::monostate{};
    return *this;
}

// Shows a value the user cannot change. With readBack off, readControls() skips the widget, so the
// stored value is copied back exactly as it came in, even one the widget could not represent.
Row& Row::passThrough()
{
    if (binding)
        binding->readBack = false;
    if (widget)
        widget->setEnabled(false);
    return *this;
}

// Gives the label an object name of its own, for a label that other code has to find by number.
Row& Row::labelId(int id)
{
    if (label)
        label->setObjectName(QString::number(id));
    return *this;
}

// A fontButton() row holds the same button as widget and as button; hiding it twice does no harm.
Row& Row::hide()
{
    for (QWidget* w : {static_cast<QWidget*>(label), widget, static_cast<QWidget*>(button)})
        if (w)
            w->hide();
    return *this;
}

// The row's button is left as it is: only the label and the widget change.
Row& Row::setEnabled(bool on)
{
    if (label)
        label->setEnabled(on);
    if (widget)
        widget->setEnabled(on);
    return *this;
}

// Overrides the name derived from the label, for rows whose label does not say enough by itself.
// The binding's copy appears in the message about text that is too long.
Row& Row::named(const QString& name)
{
    if (binding)
        binding->name = name;
    if (widget)
        widget->setAccessibleName(name);  // the name a screen reader gives it too
    return *this;
}

// --- layout containers ---

struct PropertyDialog::Container {
    // One level of the layout stack: new rows go into the grid of the topmost container. Qt's
    // parent widgets own the widgets and layouts; these pointers only refer to them.
    QWidget* host = nullptr;
    QGridLayout* grid = nullptr;       // rows of label | control | button
    QHBoxLayout* columns = nullptr;    // set for a columns() container
    QGridLayout* cells = nullptr;      // the open line of cells, if any
    // Cells per line, at least 1 because addCell() divides by it.
    int cellCount = 1;
    // The next free grid row. An open line of cells already occupies it, and it is counted only
    // when the next full row arrives.
    int row = 0;
    int cellIndex = 0;
    bool opensScope = false;  // group() and columns() holders; their Scope closes up to here
};

// The widgets of one text state together with pointers into the working record. The normal state
// has no "same" boxes, so its box and flag pointers stay null.
struct PropertyDialog::StateRow {
    skin::StateSuffix state;
    CFontPreview* preview = nullptr;
    QCheckBox* sameFont = nullptr;
    QCheckBox* sameColor = nullptr;
    QPushButton* fontButton = nullptr;
    QPushButton* colorButton = nullptr;
    skin::LogFont* font = nullptr;
    skin::Colour* colour = nullptr;
    int* sameFontFlag = nullptr;
    int* sameColorFlag = nullptr;
};

// Closes the group or columns when the caller's variable goes out of scope. The returned Scope
// must be kept in a variable, since a discarded one closes its container at once.
PropertyDialog::Scope::~Scope()
{
    if (d_)
        d_->closeScope();
}

void PropertyDialog::Scope::next()
{
    if (!d_)
        return;
    // Drops the current column so that the columns() holder is on top, which the next lines rely
    // on: only the holder has `columns` set. A group opened inside the column must be closed
    // before this call.
    d_->pop();
    auto c = std::make_unique<Container>();
    c->host = new QWidget;
    c->grid = RowGrid(c->host, true);
    d_->top().columns->addWidget(c->host, 0, Qt::AlignTop);
    d_->push(std::move(c));
}

// A dialog has either a control record or a window record, never both; bind() tells the two apart
// by whether working_ is set.
PropertyDialog::PropertyDialog(QWidget* parent, skin::ControlKind kind, const QString& skinFilePath)
    : QDialog(parent), skinFilePath_(skinFilePath), working_(skin::CreateDefaultRecord(kind))
{
    init();
}

PropertyDialog::PropertyDialog(QWidget* parent, ForWindow, const QString& skinFilePath)
    : QDialog(parent), skinFilePath_(skinFilePath), window_(std::make_unique<skin::WindowFields>())
{
    init();
}

// Defined here because the unique_ptr members need the complete types, and those are defined only
// in this source.
PropertyDialog::~PropertyDialog() = default;

void PropertyDialog::init()
{
    mainLayout_ = new QVBoxLayout(this);
    // The dialog cannot be resized by hand and follows its layout's size hint, which is what lets
    // it shrink and grow when the expanded part is hidden or shown.
    mainLayout_->setSizeConstraint(QLayout::SetFixedSize);
    collapsedPart_ = new QWidget(this);
    mainLayout_->addWidget(collapsedPart_);
    auto c = std::make_unique<Container>();
    c->host = collapsedPart_;
    c->grid = RowGrid(collapsedPart_, true);
    push(std::move(c));
}

void PropertyDialog::push(std::unique_ptr<Container> c) { stack_.push_back(std::move(c)); }

void PropertyDialog::pop()
{
    // The base container stays, so top() is valid throughout.
    if (stack_.size() > 1)
        stack_.pop_back();
}

void PropertyDialog::closeScope()
{
    // Pops up to and including the nearest container that opened a scope. With base, holder and
    // column on the stack, the column goes first, then the holder, and the loop stops; a plain
    // group ends after one pop.
    while (stack_.size() > 1) {
        const bool opened = stack_.back()->opensScope;
        stack_.pop_back();
        if (opened)
            return;
    }
}

PropertyDialog::Container& PropertyDialog::top() { return *stack_.back(); }

QWidget* PropertyDialog::newControl(QWidget* w, int id)
{
    // The control's number is kept as its object name, through which findChild() can reach it; 0
    // leaves the control unnamed.
    if (id != 0)
        w->setObjectName(QString::number(id));
    return w;
}

void PropertyDialog::addRowWidgets(QLabel* label, QWidget* widget, QWidget* button)
{
    Container& c = top();
    if (c.cells) {  // a text row closes the line of cells
        c.cells = nullptr;
        // The cells fill the current row without having advanced it, so step past them first or
        // the new row would be laid over them.
        ++c.row;
    }
    if (label)
        c.grid->addWidget(label, c.row, 0);
    if (label && widget) {
        platform::LabelField(label, widget);
        // Labels such as "offset:" recur; the group's title tells a screen reader which one.
        widget->setAccessibleName(fieldName(label->text()));
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(widget->accessibleName());
    }
    if (widget) {
        const int from = label ? 1 : 0;
        // The widget takes the columns its neighbours leave free. With a label and no button it
        // starts at column 1 and spans 2; with both it spans 1; alone it starts at 0 and spans 3.
        c.grid->addWidget(widget, c.row, from, 1, (button ? 2 : 3) - from);
    }
    if (button)
        c.grid->addWidget(button, c.row, 2);
    // Advances even when all three arguments are null. toolTips() uses that to reserve a row it
    // fills itself.
    ++c.row;
}

void PropertyDialog::addCell(QWidget* widget)
{
    Container& c = top();
    // The first cell opens a nested grid across all three columns, so that cells are not squeezed
    // into the label and button widths. It stays open until addRowWidgets() is called.
    if (!c.cells) {
        c.cells = new QGridLayout;
        c.grid->addLayout(c.cells, c.row, 0, 1, 3);
        c.cellIndex = 0;
    }
    c.cells->addWidget(widget, c.cellIndex / c.cellCount, c.cellIndex % c.cellCount);
    ++c.cellIndex;
}

PropertyDialog::Scope PropertyDialog::group(const QString& title, int cells, int id)
{
    auto* box = new QGroupBox(title);
    newControl(box, id);
    // The box becomes a row of the enclosing container, so this must come before the push that
    // makes the box itself the target.
    addRowWidgets(nullptr, box, nullptr);
    auto c = std::make_unique<Container>();
    c->host = box;
    c->grid = RowGrid(box, false);
    c->cellCount = std::max(1, cells);
    c->opensScope = true;
    push(std::move(c));
    return Scope(this);
}

PropertyDialog::Scope PropertyDialog::columns()
{
    auto* host = new QWidget;
    auto* h = new QHBoxLayout(host);
    h->setContentsMargins(0, 0, 0, 0);
    addRowWidgets(nullptr, host, nullptr);
    // Two containers are pushed: the holder, which marks where the scope ends, and the first
    // column, which takes the rows. closeScope() removes both.
    auto holder = std::make_unique<Container>();
    holder->host = host;
    holder->columns = h;
    holder->opensScope = true;
    push(std::move(holder));
    // The first column; Scope::next() replaces it with the following ones.
    auto c = std::make_unique<Container>();
    c->host = new QWidget;
    c->grid = RowGrid(c->host, true);
    h->addWidget(c->host, 0, Qt::AlignTop);
    push(std::move(c));
    return Scope(this);
}

void PropertyDialog::expandedPart()
{
    // The buttons must exist before the marker and the expanded part are appended, and the
    // "More..." button joins their row.
    buildButtons();
    marker_ = new QFrame(this);
    marker_->setObjectName(QStringLiteral("1084"));
    marker_->setFixedHeight(0);
    marker_->hide();  // an invisible line: the collapsed dialog ends here
    mainLayout_->addWidget(marker_);
    expandedPart_ = new QWidget(this);
    mainLayout_->addWidget(expandedPart_);
    moreButton_ = new QPushButton(QStringLiteral("More..."));
    moreButton_->setObjectName(QStringLiteral("1083"));
    if (auto* row = findChild<QHBoxLayout*>(QStringLiteral("buttonRow")))
        row->addWidget(moreButton_);
    connect(moreButton_, &QPushButton::clicked, this, [this] { toggleExpanded(); });
    // Starts a new stack whose base is the expanded part, so all later rows go there. Groups of
    // the collapsed part should be closed by now, as their containers are dropped here.
    stack_.clear();
    auto c = std::make_unique<Container>();
    c->host = expandedPart_;
    c->grid = RowGrid(expandedPart_, true);
    push(std::move(c));
}

void PropertyDialog::buildButtons()
{
    // Both expandedPart() and prepare() call this; whichever comes first builds the row.
    if (buttonsBuilt_)
        return;
    buttonsBuilt_ = true;
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("buttonRow"));
    row->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("2"));
    row->addWidget(ok);
    row->addWidget(cancel);
    // The buttons close the part that is always shown.
    mainLayout_->insertLayout(mainLayout_->indexOf(collapsedPart_) + 1, row);
    // OK goes through accept(), which can refuse to close; Cancel closes without running the
    // accept hooks or reading the controls.
    connect(ok, &QPushButton::clicked, this, &PropertyDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PropertyDialog::reject);
}

// --- bindings ---

Binding& PropertyDialog::bind(int id, Field field, QWidget* widget, int kind)
{
    // Finds the field by key in the dialog's record and points the binding at it. The binding is
    // on the heap before anything points into it, so the address of its digits holds.
    auto b = std::make_unique<Binding>();
    b->kind = BindingKind(kind);
    b->widget = widget;
    const auto resolve = [&](const auto* spec, auto& record) {
        // A mistyped key, or one this kind of record lacks, throws while the dialog is being built
        // instead of leaving a dead control.
        if (!spec)
            throw std::logic_error(std::string("no field ") + field.key_ + " in this dialog's record");
        b->spec = spec;
        b->value = ValueIn(*spec, record);
        // A number in a text box: the box edits its digits.
        if (kind == kLine && !std::holds_alternative<skin::Text*>(b->value)) {
            // The number is turned into text, and `value` is redirected to that text, so the text
            // box code needs no special case for numbers. CopyBindings() turns it back into a
            // number.
            b->digits = DecimalText(NumberIn(*spec, record));
            b->value = &*b->digits;
        }
    };
    if (working_)
        resolve(FieldOfKind(working_->kind(), field.key_), *working_);
    else
        resolve(skin::FindWindowField(field.key_), *window_);
    // Added only after the lookup succeeded, so a throw leaves no half-made entry. The reference
    // returned stays valid when the vector grows, because only the unique_ptrs move.
    bindings_.push_back(std::move(b));
    return *bindings_.back();
}

QString PropertyDialog::fieldName(const QString& label) const
{
    // Makes a readable name from a label. Inside a group titled "Text:", the label "*&Normal:"
    // loses its ampersand, star and colon and becomes "Normal (Text)".
    QString name = label;
    name.remove(u'&');
    while (name.startsWith(u'*') || name.startsWith(u' '))  // the "required" mark of some rows
        name.remove(0, 1);
    while (name.endsWith(u':') || name.endsWith(u' '))
        name.chop(1);
    // Labels such as "Normal:" recur in several groups; the group tells them apart.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        // The search runs from the innermost container outwards and passes over untitled boxes. It
        // sees only groups still open, so the name has to be taken while the row is being built.
        if (auto* box = qobject_cast<QGroupBox*>((*it)->host); box && !box->title().isEmpty()) {
            QString title = box->title();
            while (title.endsWith(u':'))
                title.chop(1);
            return QStringLiteral("%1 (%2)").arg(name, title);
        }
    }
    return name;
}

void PropertyDialog::fitToLine(Binding& b)
{
    // A text longer than its key line carries would be cut on saving: the box takes no more.
    const auto* spec = std::get_if<const skin::FieldSpec*>(&b.spec);
    if (!spec || !*spec || ((*spec)->type != skin::FieldType::Text && (*spec)->type != skin::FieldType::NumText))
        return;
    const int room = skin::LongestTextValue((*spec)->key, (*spec)->form == skin::FieldForm::Quoted);
    b.limit = b.limit > 0 ? std::min(b.limit, room) : room;
}

Row PropertyDialog::text(int id, const QString& label, Field field, int limit)
{
    auto* lbl = label.isEmpty() ? nullptr : new QLabel(label);
    auto* edit = new QLineEdit;
    newControl(edit, id);
    Binding& b = bind(id, std::move(field), edit, kLine);
    b.limit = limit;
    fitToLine(b);
    b.label = lbl;
    b.name = fieldName(label);
    addRowWidgets(lbl, edit, nullptr);
    return Row{lbl, edit, nullptr, &b};
}

Row PropertyDialog::digits(int id, const QString& label, Field field, int limit)
{
    Row r = text(id, label, std::move(field), limit);
    // The pattern also matches an empty text, so the box may be cleared.
    r.edit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), r.edit()));
    return r;
}

Row PropertyDialog::check(int id, const QString& label, Field field)
{
    auto* box = new QCheckBox(label);
    newControl(box, id);
    Binding& b = bind(id, std::move(field), box, kCheck);
    // Check boxes go into cells, not rows, so consecutive ones share a line when the group allows
    // several cells.
    addCell(box);
    return Row{nullptr, box, nullptr, &b};
}

Row PropertyDialog::dropDown(int id, const QString& label, Field field, const QStringList& items,
                             std::function<int(int)> toIndex, std::function<int(int)> fromIndex)
{
    auto* lbl = label.isEmpty() ? nullptr : new QLabel(label);
    auto* combo = new QComboBox;
    combo->addItems(items);
    newControl(combo, id);
    Binding& b = bind(id, std::move(field), combo, kDropDown);
    b.label = lbl;
    // Converters between the stored number and the list position, needed when the two differ. An
    // empty one means the number is the position.
    b.toIndex = std::move(toIndex);
    b.fromIndex = std::move(fromIndex);
    addRowWidgets(lbl, combo, nullptr);
    return Row{lbl, combo, nullptr, &b};
}

Row PropertyDialog::image(int id, const QString& label, Field field, int buttonId, ImagePath path, int limit,
                          const QString& buttonText, std::function<void(const QString&)> afterBrowse)
{
    auto* lbl = new QLabel(label);
    auto* edit = new QLineEdit;
    newControl(edit, id);
    auto* button = new QPushButton(buttonText);
    newControl(button, buttonId);
    Binding& b = bind(id, std::move(field), edit, kLine);
    b.limit = limit;
    fitToLine(b);
    b.label = lbl;
    b.button = button;
    b.name = fieldName(label);
    b.copiedBackBare = path == ImagePath::FullPathCopiedBackBare;
    addRowWidgets(lbl, edit, button);
    connect(button, &QPushButton::clicked, this,
            [this, &b, path, after = std::move(afterBrowse)] { browse(b, path, after); });
    return Row{lbl, edit, button, &b};
}

void PropertyDialog::browse(Binding& b, ImagePath path, const std::function<void(const QString&)>& after)
{
    // Takes over what has been typed so far; otherwise writeControls() below would put the older
    // values back into the other boxes.
    readControls();
    const std::optional<QString> chosen = BrowsePicture(this, skinFilePath_);
    if (!chosen)
        return;
    b.textValue() = platform::ToU16(path == ImagePath::BareName ? BareName(*chosen) : *chosen);
    // Runs after the path is stored and before the controls are refreshed, so fields it changes in
    // the working record show up at once. It receives the full path even when only the file name
    // was stored.
    if (after)
        after(*chosen);
    writeControls();
    applyRules();
}

Row PropertyDialog::fontButton(int id, Field field, const QString& text)
{
    auto* button = new QPushButton(text);
    newControl(button, id);
    // No widget displays the font, so the kind is kNone and the control exchange skips it. The
    // click handler changes the working record directly, and only when a font was chosen.
    Binding& b = bind(id, std::move(field), nullptr, kNone);
    b.button = button;
    addCell(button);
    connect(button, &QPushButton::clicked, this, [this, &b] {
        auto& font = *std::get<skin::LogFont*>(b.value);
        if (std::optional<QFont> f = platform::PromptFont(this, platform::FontFromLogFont(font)))
            font = platform::LogFontFromFont(*f);
    });
    return Row{nullptr, button, button, &b};
}

Row PropertyDialog::choice(int id, const QString& label, const QStringList& items)
{
    auto* lbl = label.isEmpty() ? nullptr : new QLabel(label);
    auto* combo = new QComboBox;
    combo->addItems(items);
    newControl(combo, id);
    addRowWidgets(lbl, combo, nullptr);
    // Without a binding nothing fills or reads this combo automatically; the caller does it, for
    // example in onOpen() and onAccept() hooks.
    return Row{lbl, combo, nullptr, nullptr};
}

QPushButton* PropertyDialog::button(int id, const QString& text)
{
    auto* b = new QPushButton(text);
    newControl(b, id);
    addCell(b);
    return b;
}

QLabel* PropertyDialog::label(int id, const QString& text)
{
    auto* l = new QLabel(text);
    newControl(l, id);
    addRowWidgets(nullptr, l, nullptr);
    return l;
}

// --- recurring controls ---

Row PropertyDialog::idBox()
{
    auto* lbl = new QLabel(QStringLiteral("ID:"));
    auto* combo = new QComboBox;  // a drop-down used as an edit box: its list stays empty
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    newControl(combo, 1013);
    Binding& b = bind(1013, "IDs", combo, kIdCombo);
    b.limit = 64;
    b.label = lbl;
    b.name = QStringLiteral("ID");
    addRowWidgets(lbl, combo, nullptr);
    // The ID becomes a #define in Resource.h, so a new one must be a C identifier; the one a
    // skin already holds passes unchanged.
    auto original = std::make_shared<QString>();
    // The starting ID must be taken in an open hook: the combo is still empty here and gets its
    // text in prepare(). Both hooks share the string through the shared_ptr.
    onOpen([combo, original] { *original = combo->currentText(); });
    onAccept([this, combo, original] {
        const QString id = combo->currentText();
        // The comparison with the starting text comes first, so an old ID that is no C identifier
        // does not keep the user from closing a dialog in which it was left alone.
        if (id == *original || skin::IsCIdentifier(platform::ToU16(id)))
            return true;
        platform::ShowMessage(platform::ToQString(skin::NotAnIdentifierMessage(platform::ToU16(id))),
                              platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
        combo->setFocus();
        if (QLineEdit* edit = combo->lineEdit())
            edit->selectAll();
        // Returning false keeps the dialog open, with the rejected text selected for retyping.
        return false;
    });
    return Row{lbl, combo, nullptr, &b};
}

Row PropertyDialog::tag() { return text(1216, QStringLiteral("Tag:"), "Tag", 512); }

Row PropertyDialog::rightToLeft()
{
    Row r = check(1018, QStringLiteral("Right-to-left reading order"), "IsR2LReadOrder");
    // The box is hidden and never read, yet its field stays bound, so the record's value still
    // travels in and back unchanged.
    r.passThrough().hide();
    return r;
}

void PropertyDialog::toolTips(const QString& label)
{
    auto* box = new QCheckBox(label);
    newControl(box, 1041);
    bind(1041, "UseToolTip", box, kCheck);
    auto* edit = new QLineEdit;
    newControl(edit, 1042);
    Binding& b = bind(1042, "ToolTips", edit, kLine);
    b.limit = 512;
    fitToLine(b);
    b.name = fieldName(label);
    addRowWidgets(nullptr, nullptr, nullptr);
    Container& c = top();
    c.grid->addWidget(box, c.row - 1, 0);
    c.grid->addWidget(edit, c.row - 1, 1, 1, 2);
    edit->setAccessibleName(b.name);  // the check box beside it is its label
    enables(box, {edit});
}

void PropertyDialog::alignment(const QString& horLabel, const QString& verLabel)
{
    // No converters are passed, so the stored mode is the position in the list: 0 Default, 1 Left,
    // 2 Right, 3 Center. Reordering the items would change what saved values mean.
    dropDown(1019, horLabel, "HorAlignMode",
             {QStringLiteral("Default"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")});
    // Both offset rows carry the same label, so each gets its name from the label of its own mode
    // list.
    digits(1020, QStringLiteral("offset:"), "HorAlig", 4).named(horLabel + QStringLiteral(" offset"));
    dropDown(1021, verLabel, "VerAlignMode",
             {QStringLiteral("Default"), QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Center")});
    digits(1022, QStringLiteral("offset:"), "VerAlig", 4).named(verLabel + QStringLiteral(" offset"));
}

Row PropertyDialog::maskBitmap()
{
    return image(1099, QStringLiteral("Mask Bitmap:"), "MaskBmp", 1102, ImagePath::FullPath, 256);
}

void PropertyDialog::stateText(skin::StateSuffix state)
{
    struct Ids { const char* title; int preview, sameFont, font, sameColor, color; };
    // Indexed by the state's numeric value, so the entries must keep the order of the enumeration.
    // A 0 marks a control the normal state does not have.
    static const Ids kIds[] = {
        {"Normal Text", 1058, 0, 1044, 0, 1045},
        {"Highlight Text", 1059, 1052, 1046, 1055, 1047},
        {"Selected Text", 1060, 1053, 1048, 1056, 1049},
        {"Disable Text", 1061, 1054, 1050, 1057, 1051},
    };
    const Ids& ids = kIds[int(state)];
    // For the highlight state the letter is H, which gives the keys FontH, ColorH, IsHSameNFont
    // and IsHSameNColor.
    const std::string s = StateLetter(state);
    const std::string fontKey = "Font" + s, colorKey = "Color" + s;
    const std::string sameFontKey = "Is" + s + "SameNFont", sameColorKey = "Is" + s + "SameNColor";

    auto row = std::make_unique<StateRow>();
    row->state = state;
    auto g = group(QString::fromLatin1(ids.title), 2);
    row->preview = new CFontPreview;
    newControl(row->preview, ids.preview);
    addRowWidgets(nullptr, row->preview, nullptr);

    // Bound without a widget: copyIn() and copyBack() carry the values, while the buttons below
    // edit them through the pointers kept in the row.
    Binding& font = bind(ids.font, fontKey.c_str(), nullptr, kNone);
    Binding& colour = bind(ids.color, colorKey.c_str(), nullptr, kNone);
    row->font = std::get<skin::LogFont*>(font.value);
    row->colour = std::get<skin::Colour*>(colour.value);
    // A "same" box and the button it disables; the state's own value travels only while the
    // box is off.
    const auto sameAndButton = [&](int sameId, const char* sameLabel, const std::string& sameKey, Binding& own,
                                   QCheckBox*& box, int*& flag, QPushButton*& button, int buttonId,
                                   const char* buttonText) {
        // The normal state is the one the others refer to, so it has no "same" box and its values
        // are copied unconditionally.
        if (state != skin::StateSuffix::N) {
            box = check(sameId, QString::fromLatin1(sameLabel), sameKey.c_str()).checkBox();
            // check() has just appended its binding, so back() is the flag; nothing that adds a
            // binding may come between the two lines.
            flag = &bindings_.back()->intValue();
            own.copyIf = whileFlag(sameKey.c_str(), false);
        }
        button = new QPushButton(QString::fromLatin1(buttonText));
        newControl(button, buttonId);
        addCell(button);
    };
    sameAndButton(ids.sameFont, "Same Normal Font", sameFontKey, font, row->sameFont, row->sameFontFlag,
                  row->fontButton, ids.font, "Font...");
    sameAndButton(ids.sameColor, "Same Normal Color", sameColorKey, colour, row->sameColor, row->sameColorFlag,
                  row->colorButton, ids.color, "Color...");

    // The handlers keep this plain pointer. It remains valid after the row is moved into
    // stateRows_, since only the unique_ptr moves.
    StateRow* r = row.get();
    connect(r->fontButton, &QPushButton::clicked, this, [this, r] {
        if (std::optional<QFont> f = platform::PromptFont(this, platform::FontFromLogFont(*r->font))) {
            *r->font = skin::LogFont{};
            *r->font = platform::LogFontFromFont(*f);
            updateStateRows();  // the normal row also refreshes the rows tied to it
        }
    });
    connect(r->colorButton, &QPushButton::clicked, this, [this, r] {
        if (std::optional<QColor> c = platform::PromptColor(this, platform::ColorFromColour(*r->colour))) {
            *r->colour = platform::ColourFromColor(*c);
            updateStateRows();
        }
    });
    // The previews read the flags from the working record, not from the boxes, so a click has to
    // be read in before they are refreshed.
    for (QCheckBox* same : {r->sameFont, r->sameColor})
        if (same)
            connect(same, &QCheckBox::clicked, this, [this] {
                readControls();
                updateStateRows();
            });
    stateRows_.push_back(std::move(row));
}

void PropertyDialog::updateStateRows()
{
    // Found first because the tied rows borrow its font and colour, whatever order the rows were
    // added in. It stays null if the dialog has no normal state.
    const StateRow* normal = nullptr;
    for (const auto& r : stateRows_)
        if (r->state == skin::StateSuffix::N)
            normal = r.get();
    for (const auto& r : stateRows_) {
        // A row without a flag is never tied. If there is no normal row, a tied state falls back
        // to its own value in the preview, though its button is still disabled below.
        const bool tiedFont = normal && r->sameFontFlag && *r->sameFontFlag != 0;
        const bool tiedColour = normal && r->sameColorFlag && *r->sameColorFlag != 0;
        r->preview->SetPreviewFont(tiedFont ? *normal->font : *r->font);
        r->preview->SetPreviewColor(tiedColour ? *normal->colour : *r->colour);
        r->fontButton->setEnabled(!(r->sameFontFlag && *r->sameFontFlag != 0));
        r->colorButton->setEnabled(!(r->sameColorFlag && *r->sameColorFlag != 0));
    }
}

// --- rules and hooks ---

CopyCondition PropertyDialog::whileFlag(Field flag, bool on)
{
    // Resolved like a binding, without becoming one.
    Binding& probe = bind(0, std::move(flag), nullptr, kNone);
    // Null for a dialog on window fields, so conditions of this type are limited to control
    // records, as the exception below enforces.
    const skin::FieldSpec* const* found = std::get_if<const skin::FieldSpec*>(&probe.spec);
    const skin::FieldSpec* spec = found ? *found : nullptr;
    // The probe was needed only for its lookup; left in place it would be copied like a real
    // binding.
    bindings_.pop_back();
    if (!spec || !spec->isNumber())
        throw std::logic_error("a copying condition needs a flag of the record");
    // Keeps the field's description and not the working record, so the flag is read from whichever
    // record is the source. With `on` false, a flag of 0 lets the value travel and a flag of 1
    // holds it back.
    return [spec, on](const skin::ControlRecord& r) { return (spec->intAt(r) != 0) == on; };
}

void PropertyDialog::enables(QCheckBox* box, std::vector<QWidget*> targets)
{
    rules_.emplace_back(box, std::move(targets));
    // clicked() fires for the user's clicks but not for setChecked(), so filling the controls does
    // not trigger the rule. prepare() applies it once for the starting state.
    connect(box, &QCheckBox::clicked, this, [this] {
        readControls();
        applyRules();
    });
}

void PropertyDialog::applyRules()
{
    // Rules run in the order they were added; if two name the same widget, the later one decides.
    for (const auto& [box, targets] : rules_)
        for (QWidget* w : targets)
            w->setEnabled(box->isChecked());
    updateStateRows();
}

void PropertyDialog::onOpen(std::function<void()> hook) { openHooks_.push_back(std::move(hook)); }
void PropertyDialog::onAccept(std::function<bool()> hook) { acceptHooks_.push_back(std::move(hook)); }

// --- data exchange ---

void PropertyDialog::writeControls()
{
    // Working record to widgets. This overwrites whatever is in them, so callers read the controls
    // first if the user may have typed something.
    for (const auto& b : bindings_) {
        switch (b->kind) {
        case kCheck: static_cast<QCheckBox*>(b->widget)->setChecked(b->intValue() != 0); break;
        case kLine:
        case kIdCombo: {
            QLineEdit* e = b->lineEdit();
            const QString t = platform::ToQString(b->textValue());
            // Typing stops at the limit; a longer stored text is shown whole and refused on OK.
            if (b->limit > 0)
                e->setMaxLength(std::max<int>(b->limit, int(t.size())));
            // Set after the maximum length, because QLineEdit cuts text to it. With a limit of 4
            // and a stored text of 6 characters the maximum is 6, and nothing is lost on display.
            e->setText(t);
            break;
        }
        case kDropDown: {
            auto* combo = static_cast<QComboBox*>(b->widget);
            const int index = b->toIndex ? b->toIndex(b->intValue()) : b->intValue();
            // A stored number outside the list shows as no selection: 7 with four items gives -1.
            // readControls() skips that position, so the odd value survives unless the user picks
            // an item.
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
            break;
        }
        case kNone: break;
        }
    }
}

bool PropertyDialog::readControls(bool validate)
{
    for (const auto& b : bindings_) {
        if (!b->readBack)
            continue;
        switch (b->kind) {
        case kCheck: b->intValue() = static_cast<QCheckBox*>(b->widget)->isChecked() ? 1 : 0; break;
        case kLine:
        case kIdCombo: {
            QLineEdit* e = b->lineEdit();
            const QString t = e->text();
            if (validate && b->limit > 0 && t.size() > b->limit) {
                platform::ShowMessage(QStringLiteral("Please enter no more than %1 characters in \"%2\".")
                                          .arg(b->limit)
                                          .arg(b->name),
                                      platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
                e->setFocus();
                e->selectAll();
                return false;
            }
            if (validate) {
                if (const std::optional<QString> why = UnkeptText(*b, t)) {
                    platform::ShowMessage(*why, platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
                    e->setFocus();
                    e->selectAll();
                    return false;
                }
            }
            b->textValue() = platform::ToU16(t);
            break;
        }
        case kDropDown: {
            const int index = static_cast<QComboBox*>(b->widget)->currentIndex();
            if (index >= 0)
                b->intValue() = b->fromIndex ? b->fromIndex(index) : index;
            break;
        }
        case kNone: break;
        }
    }
    return true;
}

void PropertyDialog::copyIn(const skin::ControlRecord& record)
{
    // Needs a dialog built for a control kind. It changes the working record and not the widgets,
    // so it belongs before prepare(), which shows the values once.
    CopyBindings<skin::FieldSpec>(bindings_, *working_, record, Way::In);
}

void PropertyDialog::copyBack(skin::ControlRecord& record) const
{
    // Takes what the last readControls() stored, so it is meant to follow an accepted run().
    CopyBindings<skin::FieldSpec>(bindings_, record, *working_, Way::Back);
}

void PropertyDialog::copyIn(const skin::WindowFields& record)
{
    // The same exchange for a dialog built with ForWindow, whose record is window_.
    CopyBindings<skin::WindowFieldSpec>(bindings_, *window_, record, Way::In);
}

void PropertyDialog::copyBack(skin::WindowFields& record) const
{
    CopyBindings<skin::WindowFieldSpec>(bindings_, record, *window_, Way::Back);
}

void PropertyDialog::prepare()
{
    buildButtons();
    // Values, rules and open hooks are applied once; a second call must not reset what the user
    // has changed.
    if (prepared_)
        return;
    prepared_ = true;
    // Never "Hot K... erties": the dialog is as wide as its title needs. Its size follows its
    // layout, so the width goes to the part that is always shown.
    const QMargins margins = mainLayout_->contentsMargins();
    // The part lies inside the layout's margins, so they are taken off: a title needing 300 with
    // margins of 9 on each side asks for 282. An existing larger minimum is kept.
    collapsedPart_->setMinimumWidth(std::max(collapsedPart_->minimumWidth(),
                                             platform::TitleWidth(*this) - margins.left() - margins.right()));
    // The order matters: rules look at the boxes' checked state, so values go in first, and the
    // open hooks then find the controls filled and can adjust them.
    writeControls();
    applyRules();
    for (const auto& hook : openHooks_)
        hook();
    if (expandedPart_) {  // opens collapsed, as wide as when expanded
        collapsedPart_->setMinimumWidth(std::max({collapsedPart_->minimumWidth(), collapsedPart_->sizeHint().width(),
                                                  expandedPart_->sizeHint().width()}));
        // Set to true so that the toggle ends in the collapsed state and does the hiding and
        // resizing itself.
        expanded_ = true;
        toggleExpanded();
    }
}

bool PropertyDialog::run()
{
    prepare();
    // True only if accept() went through; copying the result into the caller's record is left to
    // the caller.
    return platform::ExecDialog(*this) == QDialog::Accepted;
}

void PropertyDialog::toggleExpanded()
{
    if (!expandedPart_)
        return;
    expanded_ = !expanded_;
    expandedPart_->setVisible(expanded_);
    // Without this the window would keep its former height until the layout is next activated.
    adjustSize();
}

void PropertyDialog::accept()
{
    // Hooks run in the order they were added, before the controls are read, so a hook has to look
    // at the widgets for current input, as the one in idBox() does. The first to return false
    // stops the closing.
    for (const auto& hook : acceptHooks_)
        if (!hook())
            return;
    if (!readControls(true))
        return;
    QDialog::accept();
}

}  // namespace props
