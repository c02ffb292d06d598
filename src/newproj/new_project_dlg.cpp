/*
 * Asks the user for a new project's settings and hands them to the template generator.
 * RunNewProjectCommand shows the dialog, and after OK it passes the dialog's choices to
 * GenerateProject. Settings exist twice, in the widgets and in the m_ members: TakeFromControls
 * and ShowInControls copy check boxes and text fields between the two, while radio selections are
 * stored only in accept. Choices reads the members alone, so they must be brought up to date
 * before it is called.
 */
#include "new_project_dlg.h"

#include "platform/labels.h"
#include "platform/prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace newproj {
namespace {

// Names a widget after its numeric id, so 1235 becomes the object name "1235". It returns the
// widget's own type, which lets creation and naming sit in one expression.
template <class W>
W* Named(W* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// Builds one exclusive set of radio buttons whose group ids equal their object names. The explicit
// group matters because the database and comment radios share the dialog as parent; without
// groups, Qt would treat them as one set and checking "none" would clear "Yes, please".
QButtonGroup* RadioSet(QWidget* owner, QBoxLayout* layout, std::initializer_list<std::pair<int, const char*>> radios)
{
    auto* group = new QButtonGroup(owner);
    for (const auto& [id, text] : radios) {
        auto* radio = Named(new QRadioButton(QString::fromUtf8(text), owner), id);
        group->addButton(radio, id);
        layout->addWidget(radio);
    }
    // The stretch takes up the spare width, so the radios stay together at the left.
    layout->addStretch(1);
    return group;
}

void Check(QButtonGroup* group, int id)
{
    // QButtonGroup returns null for an id it does not hold, in which case the selection stays as
    // it was.
    if (QAbstractButton* button = group->button(id))
        button->setChecked(true);
}

}  // namespace

CNewProjectDlg::CNewProjectDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("199"));
    setWindowTitle(QStringLiteral("New Project"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* top = new QVBoxLayout(this);

    auto* typeBox = new QGroupBox(QStringLiteral("Select Project Type"), this);
    auto* typeRow = new QHBoxLayout(typeBox);
    versions_ = RadioSet(typeBox, typeRow,
                         {{1231, "Visual C++ 6.0"}, {1232, "Visual C++ 2003"}, {1233, "Visual C++ 2005"}, {1234, "Visual C++ 2008"}});
    top->addWidget(typeBox);

    auto addLabel = [&](const char* text) { top->addWidget(new QLabel(QString::fromUtf8(text), this)); };
    auto addRow = [&] {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 0, 0, 0);
        // The row is created without a parent; adding it to the top layout gives it an owner.
        top->addLayout(row);
        return row;
    };
    auto addCheck = [&](int id, const char* text) {
        auto* box = Named(new QCheckBox(QString::fromUtf8(text), this), id);
        addRow()->addWidget(box);
        return box;
    };

    addLabel("What database support would you like to include?");
    database_ = RadioSet(this, addRow(), {{1237, "none"}, {1238, "Header files only"}});
    addLabel("What other support would you like to include?");
    activeX_ = addCheck(1239, "ActiveX controls");
    addLabel("What features would you like to include?");
    sockets_ = addCheck(1240, "Windows Sockets");
    addLabel("Would you like to generate source file comments?");
    comments_ = RadioSet(this, addRow(), {{1241, "Yes, please"}, {1242, "No, thank you"}});
    addLabel("How would you like to use the Tavrisk library?");
    gdiplus_ = addCheck(1243, "Gdiplus");

    auto* grid = new QGridLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Project Name:"), this);
    grid->addWidget(nameLabel, 0, 0);
    name_ = Named(new QLineEdit(this), 1235);
    platform::LabelField(nameLabel, name_);
    name_->setMaxLength(64);
    grid->addWidget(name_, 0, 1, 1, 2);
    auto* locationLabel = new QLabel(QStringLiteral("Location:"), this);
    grid->addWidget(locationLabel, 1, 0);
    location_ = Named(new QLineEdit(this), 1236);
    platform::LabelField(locationLabel, location_);
    // Read-only, so the user can change the location only through OnBrowse.
    location_->setReadOnly(true);
    grid->addWidget(location_, 1, 1);
    auto* browse = Named(new QPushButton(QStringLiteral("..."), this), 1001);
    // Keeps Enter from opening the folder browser; the key goes to OK, the default button.
    browse->setAutoDefault(false);
    grid->addWidget(browse, 1, 2);
    top->addLayout(grid);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = Named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), 1);
    auto* cancel = Named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), 2);
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    top->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &CNewProjectDlg::OnBrowse);
    connect(buttons, &QDialogButtonBox::accepted, this, &CNewProjectDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNewProjectDlg::reject);

    // Radio selections are set here because ShowInControls does not cover them.
    Check(versions_, 1231);
    Check(database_, 1237);
    Check(comments_, 1241);
    ShowInControls();
}

void CNewProjectDlg::TakeFromControls()
{
    m_bActiveX = activeX_->isChecked();
    m_bSockets = sockets_->isChecked();
    m_bGdiplus = gdiplus_->isChecked();
    m_strProjectName = name_->text();
    m_strLocation = location_->text();
}

void CNewProjectDlg::ShowInControls()
{
    activeX_->setChecked(m_bActiveX);
    sockets_->setChecked(m_bSockets);
    gdiplus_->setChecked(m_bGdiplus);
    name_->setText(m_strProjectName);
    location_->setText(m_strLocation);
}

void CNewProjectDlg::OnBrowse()
{
    // What was typed or checked before the pick is kept: taken into the stored values first.
    TakeFromControls();
    // The browser starts on the desktop; where there is no desktop folder (many Linux homes),
    // a start there would offer the missing "Desktop" as an unchoosable name: start at home.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    const std::optional<QString> folder = platform::PromptFolder(this, QStringLiteral("Browse"), start);
    // A cancelled prompt leaves the location as it was.
    if (!folder || folder->isEmpty())
        return;
    m_strLocation = *folder;
    // Rewrites the name and check boxes too, which is why they had to be stored before the prompt.
    ShowInControls();
}

// Turns the stored values into the generator's terms, with text as UTF-8. Radio ids fall back when
// unrecognised: any version id other than 1232 to 1234 gives Vc60, any database id but 1238 means
// no headers, and any comments id but 1242 means comments are on.
NewProjectChoices CNewProjectDlg::Choices() const
{
    NewProjectChoices c;
    c.name = m_strProjectName.toStdString();
    c.location = m_strLocation.toStdString();
    switch (m_nVersion) {
    case 1232: c.version = VcVersion::Vc71; break;
    case 1233: c.version = VcVersion::Vc80; break;
    case 1234: c.version = VcVersion::Vc90; break;
    default: c.version = VcVersion::Vc60; break;
    }
    c.databaseHeaders = m_nDatabase == 1238;
    c.activeX = m_bActiveX;
    c.sockets = m_bSockets;
    c.comments = m_nComments != 1242;
    c.gdiplus = m_bGdiplus;
    return c;
}

// Closes the dialog only once PrepareProjectFolder raises no objection. A non-empty refusal is
// shown as a warning and the dialog stays open with its entries intact, so the user can correct
// them and press OK again.
void CNewProjectDlg::accept()
{
    TakeFromControls();
    NewProjectChoices c = Choices();
    const std::string refusal = PrepareProjectFolder(c);
    if (!refusal.empty()) {
        platform::ShowMessage(QString::fromStdString(refusal), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning, this);
        return;
    }
    m_strLocation = QString::fromStdString(c.location);  // now ends in a separator
    // The ids are stored before the dialog closes, since RunNewProjectCommand calls Choices again
    // afterwards and takes version, database and comments from these members.
    m_nVersion = versions_->checkedId();
    m_nDatabase = database_->checkedId();
    m_nComments = comments_->checkedId();
    QDialog::accept();
}

void RunNewProjectCommand(QWidget* parent, CProjectGenerator& generator)
{
    CNewProjectDlg dialog(parent);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;
    // An empty string means success; other text is shown to the user over the parent window, as
    // the dialog has already closed.
    const std::string failure = GenerateProject(generator, dialog.Choices());
    if (!failure.empty())
        platform::ShowMessage(QString::fromStdString(failure), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning, parent);
}

}  // namespace newproj
