/*
 * Shows the New Project dialog and steers one wizard run at a time. Choosing a project type
 * creates a CAppWizRun, which holds the current step and supplies the custom pages. Navigation
 * goes through GoToStep() and ends in ShowStep(), which rebuilds the title, step list and buttons
 * from the run, so the window keeps no step number of its own. Finishing checks the run, asks for
 * confirmation, generates the project and closes the dialog. With no type chosen run_ is null, and
 * the handlers that use it test for that.
 */
#include "appwiz_frame.h"

#include "platform/prompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace appwiz {
namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString VersionText(const VersionBlock& v)
{
    // One arg() call with all the values replaces the markers in a single pass, so a "%1" inside a
    // version string is not expanded again.
    return QStringLiteral("%1\nInternal name: %2    File: %3\nProduct: %4    Version: %5    Language: %6")
        .arg(Q(v.fileDescription), Q(v.internalName), Q(v.originalFilename), Q(v.productName), Q(v.fileVersion),
             Q(v.language));
}

}  // namespace

CAppWizFrame::CAppWizFrame(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New Project"));

    // The host's first page.
    firstPage_ = new QWidget;
    auto* first = new QVBoxLayout(firstPage_);
    first->addWidget(new QLabel(QStringLiteral("Project type:")));
    types_ = new QListWidget;
    types_->setObjectName(QLatin1String(kTypes));
    // The rows keep the order of Wizards(), because StartRun() uses the row number as an index.
    // Sorting this list would start the wrong wizard.
    for (const LoadedWizard& w : CWizardHost::Instance().Wizards())
        types_->addItem(Q(w.version.productName));
    first->addWidget(types_, 1);
    version_ = new QLabel;
    version_->setWordWrap(true);
    first->addWidget(version_);
    auto* form = new QFormLayout;
    name_ = new QLineEdit;
    name_->setObjectName(QLatin1String(kName));
    name_->setMaxLength(int(kMaxProjectName));
    form->addRow(QStringLiteral("Project name:"), name_);
    auto* locationRow = new QHBoxLayout;
    location_ = new QLineEdit(QDir::toNativeSeparators(QDir::currentPath()));
    location_->setObjectName(QLatin1String(kLocation));
    auto* browse = new QPushButton(QStringLiteral("..."));
    browse->setObjectName(QStringLiteral("browse"));
    locationRow->addWidget(location_, 1);
    locationRow->addWidget(browse);
    form->addRow(QStringLiteral("Location:"), locationRow);
    first->addLayout(form);

    pages_ = new QStackedWidget;
    pages_->addWidget(firstPage_);

    steps_ = new QListWidget;
    steps_->setObjectName(QLatin1String(kSteps));
    steps_->setFixedWidth(150);

    stepTitle_ = new QLabel;
    QFont bold = stepTitle_->font();
    bold.setBold(true);
    stepTitle_->setFont(bold);

    back_ = new QPushButton(QStringLiteral("< Back"));
    next_ = new QPushButton(QStringLiteral("Next >"));
    finish_ = new QPushButton(QStringLiteral("Finish"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    back_->setObjectName(QStringLiteral("back"));
    next_->setObjectName(QStringLiteral("next"));
    finish_->setObjectName(QStringLiteral("finish"));
    cancel->setObjectName(QStringLiteral("cancel"));
    next_->setDefault(true);

    auto* middle = new QVBoxLayout;
    middle->addWidget(stepTitle_);
    middle->addWidget(pages_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(steps_);
    body->addLayout(middle, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {back_, next_, finish_, cancel})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body, 1);
    top->addLayout(buttons);

    connect(back_, &QPushButton::clicked, this, &CAppWizFrame::OnBack);
    connect(next_, &QPushButton::clicked, this, &CAppWizFrame::OnNext);
    connect(finish_, &QPushButton::clicked, this, &CAppWizFrame::OnFinish);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &CAppWizFrame::OnBrowse);
    connect(types_, &QListWidget::currentRowChanged, this, [this] { StartRun(); });
    // Answers a click by the user. ShowStep() refills the list and sets syncingSteps_ meanwhile,
    // and row is -1 when the list has no current entry.
    connect(steps_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncingSteps_ && row >= 0)
            GoToStep(row);
    });

    // The signals are already connected, so selecting the first row calls StartRun() and creates
    // the first run.
    if (types_->count() > 0)
        types_->setCurrentRow(0);
    else
        version_->setText(QStringLiteral("No project types: no wizard plug-in was found."));
    ShowStep();
    resize(720, 520);
}

CAppWizFrame::~CAppWizFrame()
{
    // The run goes first: the wizard deletes its pages, which leave the stack on their own.
    run_.reset();
}

void CAppWizFrame::StartRun()
{
    // The old run and its pages go before a new one is made. The name and location sit in the
    // dialog's own fields and survive a change of type.
    run_.reset();
    LoadedWizard* chosen = nullptr;
    const int row = types_->currentRow();
    // currentRow() is -1 when nothing is selected; run_ then stays null and the version text is
    // cleared.
    if (row >= 0 && row < int(CWizardHost::Instance().Wizards().size()))
        chosen = const_cast<LoadedWizard*>(&CWizardHost::Instance().Wizards()[std::size_t(row)]);
    version_->setText(chosen ? VersionText(chosen->version) : QString());
    if (chosen)
        run_ = std::make_unique<CAppWizRun>(*chosen);
    ShowStep();
}

// The run sees the name and location only when this is called, so it must come before leaving or
// finishing from step 0. Blanks around the location are dropped, but the name is passed as typed.
void CAppWizFrame::TakeFirstPage()
{
    if (run_)
        run_->SetFirstPage(name_->text().toStdString(), location_->text().trimmed().toStdString());
}

void CAppWizFrame::ShowStep()
{
    // Without a run both numbers are 0, which shows the first page, a single entry in the step
    // list and disabled buttons.
    const int step = run_ ? run_->Step() : 0;
    const int last = run_ ? run_->LastStep() : 0;
    CAppWizStepDlg* page = run_ ? run_->Page() : nullptr;
    if (page) {
        // A page joins the stack the first time it is shown; later visits just switch to it.
        if (pages_->indexOf(page) < 0)
            pages_->addWidget(page);
        pages_->setCurrentWidget(page);
    } else {
        pages_->setCurrentWidget(firstPage_);
    }
    // Steps count from 0 inside and from 1 on screen: step 1 with last 2 reads "Step 2 of 3".
    stepTitle_->setText(step == 0 ? QStringLiteral("Step 1 of %1: project type, name and location").arg(last + 1)
                                  : QStringLiteral("Step %1 of %2").arg(step + 1).arg(last + 1));
    // clear() and setCurrentRow() emit currentRowChanged. Without the flag that would call
    // GoToStep() from within this refresh.
    syncingSteps_ = true;
    steps_->clear();
    for (int i = 0; i <= last; ++i)
        steps_->addItem(i == 0 ? QStringLiteral("1  Project") : QStringLiteral("%1  Options").arg(i + 1));
    steps_->setCurrentRow(step);
    syncingSteps_ = false;
    back_->setEnabled(run_ && step > 0);
    next_->setEnabled(run_ && step < last);
    finish_->setEnabled(bool(run_));
    // Changing the type discards the run, so it is allowed on the first step alone.
    types_->setEnabled(step == 0);
}

void CAppWizFrame::GoToStep(int step)
{
    // Moves one step at a time, so a jump from 0 to 3 calls Next() three times and each step on
    // the way can refuse.
    while (run_ && run_->Step() != step) {
        if (run_->Step() == 0)
            TakeFirstPage();
        const CAppWizRun::StepResult r = run_->Step() < step ? run_->Next() : run_->Back();
        if (!r.message.empty())
            platform::ShowMessage(Q(r.message), platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
        // A refused move leaves the step as it was, and without the break the loop would repeat
        // the same attempt.
        if (!r.moved)
            break;
    }
    // Needed after a refusal too: the user's click has already moved the selection in the step
    // list, and this puts it back on the run's real step.
    ShowStep();
}

void CAppWizFrame::OnBack()
{
    if (run_)
        GoToStep(run_->Step() - 1);
}

void CAppWizFrame::OnNext()
{
    if (run_)
        GoToStep(run_->Step() + 1);
}

void CAppWizFrame::OnBrowse()
{
    // An empty result leaves the typed location as it is.
    if (const std::optional<QString> folder = platform::PromptFolder(this, QStringLiteral("Browse"), location_->text()))
        location_->setText(QDir::toNativeSeparators(*folder));
}

bool CAppWizFrame::Confirm(const QString& text)
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("New Project Information"));
    dialog.setObjectName(QStringLiteral("confirmation"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("The wizard will create a new skeleton project with the following specifications:")));
    auto* view = new QPlainTextEdit(text);
    view->setObjectName(QStringLiteral("confirmationText"));
    view->setReadOnly(true);
    view->setMinimumSize(460, 280);
    layout->addWidget(view, 1);
    // Joined here for display, with the same trimming as in TakeFirstPage(). The folder reported
    // after generation comes from the result instead.
    const QString folder = QDir::toNativeSeparators(QDir(location_->text().trimmed()).filePath(name_->text()));
    layout->addWidget(new QLabel(QStringLiteral("Project Directory:\n%1").arg(folder)));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return platform::ExecDialog(dialog) == QDialog::Accepted;
}

void CAppWizFrame::OnFinish()
{
    if (!run_)
        return;
    // Finish is enabled on the first step as well, where Next has not yet handed over the fields.
    if (run_->Step() == 0)
        TakeFirstPage();
    const CAppWizRun::StepResult leave = run_->Finish();
    // Runs before any message so that the window behind it shows the step the run is now on.
    ShowStep();
    if (!leave.moved) {
        if (!leave.message.empty())
            platform::ShowMessage(Q(leave.message), platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
        return;
    }
    std::string error;
    const std::string text = run_->Confirmation(error);
    if (!error.empty()) {
        platform::ShowMessage(Q(error), platform::MessageButtons::Ok, platform::MessageIcon::Error, this);
        return;
    }
    if (!Confirm(Q(text)))
        return;  // back to the wizard, as it was

    // The null string leaves out the cancel button, so the user gets no way to stop halfway
    // through.
    QProgressDialog progress(QStringLiteral("Creating the project..."), QString(), 0, 4, this);
    progress.setWindowTitle(QStringLiteral("New Project"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    const GenerationResult result = run_->Generate([&](GenerationStage stage) {
        static const char* const kStages[] = {"Creating files...", "Creating the project file...",
                                              "Adding the wizard's build settings...", "Done."};
        // The stages count from 0 and the bar from 1, so the last stage, 3, fills it at 4. kStages
        // is indexed by the same number and must keep the order of GenerationStage.
        progress.setValue(int(stage) + 1);
        progress.setLabelText(QString::fromLatin1(kStages[int(stage)]));
        // Generate() does not return to the event loop between stages, so the new label and bar
        // would not be painted without this.
        QApplication::processEvents();
    });
    // Reaching the maximum closes the progress dialog, also when an error ended the work early,
    // before a message box opens.
    progress.setValue(4);
    if (!result.error.empty()) {
        platform::ShowMessage(Q(result.error), platform::MessageButtons::Ok, platform::MessageIcon::Error, this);
        if (result.projectFolder.empty())
            return;  // nothing was made: the user may correct the first page
    } else {
        // Set on success alone. After an error that left a folder behind, the dialog still closes
        // but this keeps its former value.
        generated_ = Q(result.projectFolder);
        platform::ShowMessage(QStringLiteral("The project was created in:\n%1").arg(QDir::toNativeSeparators(generated_)),
                              platform::MessageButtons::Ok, platform::MessageIcon::Information, this);
    }
    accept();
}

}  // namespace appwiz
