/*
 * Builds the wizard's options page, gives it its defaults and turns the state of its controls into
 * an Options value. When the page is left, that value goes two ways: the language string to the
 * host, the rest as symbols into the wizard's dictionary. The numeric control ids tie the parts
 * together, because the radio buttons are created, preselected and read back by the same numbers.
 */
#include "options_step_dlg.h"

#include "tavrisk_app_wiz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace tavriskwiz {

COptionsStepDlg::COptionsStepDlg(CTavriskAppWiz& wizard)
    : CAppWizStepDlg(IDD), wizard_(wizard)
{
    SetDialogUnitSize(315, 204);
    auto label = [&](const char* text, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        PlaceInDialogUnits(l, 7, y, 300, 9);
    };
    // The id serves as object name and as group id; OnInitDialog and Choices find the buttons by
    // the latter, so a changed number must change there as well. Each group allows one checked
    // button at a time.
    auto radio = [&](QButtonGroup* group, int id, const char* text, int x, int y, int width) {
        auto* r = new QRadioButton(QString::fromUtf8(text), this);
        r->setObjectName(QString::number(id));
        PlaceInDialogUnits(r, x, y, width, 10);
        group->addButton(r, id);
    };
    auto check = [&](int id, const char* text, int y) {
        auto* c = new QCheckBox(QString::fromUtf8(text), this);
        c->setObjectName(QString::number(id));
        PlaceInDialogUnits(c, 14, y, 200, 10);
        return c;
    };

    label("What language would you like your resources in?", 7);
    languages_ = new QComboBox(this);
    languages_->setObjectName(QStringLiteral("1001"));
    PlaceInDialogUnits(languages_, 14, 18, 190, 13);

    label("What database support would you like to include?", 37);
    database_ = new QButtonGroup(this);
    radio(database_, 1002, "none", 14, 48, 60);
    radio(database_, 1003, "Header files only", 80, 48, 120);

    label("What other support would you like to include?", 62);
    activeX_ = check(1004, "ActiveX controls", 73);

    label("What features would you like to include?", 87);
    sockets_ = check(1005, "Windows Sockets", 98);

    label("Would you like to generate source file comments?", 112);
    comments_ = new QButtonGroup(this);
    radio(comments_, 1006, "Yes, please", 14, 123, 60);
    radio(comments_, 1007, "No, thank you", 80, 123, 120);

    label("How would you like to use the MFC library?", 137);
    mfc_ = new QButtonGroup(this);
    radio(mfc_, 1008, "As a shared DLL", 14, 148, 80);
    radio(mfc_, 1009, "As a statically linked library", 100, 148, 150);

    label("How would you like to use the Tavrisk library?", 162);
    gdiplus_ = check(1010, "Gdiplus", 173);

    // Must come last, since it uses the combo box and the button groups created above.
    OnInitDialog();
}

COptionsStepDlg::~COptionsStepDlg() = default;

void COptionsStepDlg::OnInitDialog()
{
    for (const Language& l : kLanguages)
        languages_->addItem(QString::fromUtf8(l.display), QVariant::fromValue(quint32(l.value)));
    // Sorting moves the rows, so the default is then found by its stored value, not by its
    // position in kLanguages.
    languages_->model()->sort(0);  // a sorted list
    languages_->setCurrentIndex(languages_->findData(QVariant::fromValue(quint32(kEnglishValue))));
    database_->button(1002)->setChecked(true);
    comments_->button(1006)->setChecked(true);
    mfc_->button(1008)->setChecked(true);
}

bool COptionsStepDlg::UpdateData()
{
    // The page exchanges no data through the framework; its controls are read directly.
    return true;
}

Options COptionsStepDlg::Choices() const
{
    Options o;
    // With no row selected the index is -1 and English is used. The value is read as quint32, the
    // type it was stored with.
    o.language = languages_->currentIndex() >= 0 ? languages_->currentData().value<quint32>() : kEnglishValue;
    o.databaseHeaders = database_->checkedId() == 1003;
    o.activeX = activeX_->isChecked();
    o.sockets = sockets_->isChecked();
    // The defaults give comments and the shared MFC library as true, and the database headers and
    // all three check boxes as false.
    o.comments = comments_->checkedId() != 1007;
    o.sharedMfc = mfc_->checkedId() == 1008;
    o.gdiplus = gdiplus_->isChecked();
    return o;
}

// Runs on each leaving, backwards too, so the latest choices replace the earlier ones in the
// host's language string. That string is a temporary which lives until the call ends; the host
// keeps its own copy.
bool COptionsStepDlg::OnDismiss()
{
    if (!UpdateData())
        return false;
    const Options o = Choices();
    SetSupportedLanguages(LanguageString(o.language).c_str());
    WriteOptionSymbols(wizard_.m_Dictionary, o);
    return true;
}

}  // namespace tavriskwiz
