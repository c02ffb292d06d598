/*
 * Calls RunTestCommand with documents in different states and checks its return value, the prompts
 * it shows and the window it leaves. A document's save callback appends IDW_MAIN to the global
 * skin model and the command then builds the window from that model, so tests without a save fill
 * the model first. The model is shared by the process, hence the clearing before and after each
 * test. Answers are scripted before the run and the messages are read after it.
 */
#include "runtime/wnd/test_command.h"

#include "platform/prompts.h"
#include "scripted.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/paths.h"
#include "skin/skin_model.h"
#include "skin_fixture.h"

using namespace runtime;
using namespace testskin;
using platform::MessageAnswer;

namespace {

const QString kQuestion =
    "The project file has not created, must create it for test the window, create it now?";

class TestCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        skin::ClearSkinModel();
        // No skin.ui is written; the path gives the folder in which n.bmp is looked for, since the
        // model holds bare file names.
        skin::SetSkinFilePathOnly(U(folder.path() + "skin.ui"));
        good = folder.Save("n.bmp", PositionImage(80, 60, 1));
    }
    void TearDown() override { skin::ClearSkinModel(); }

    // What the document's save does: the skin as saved is read back into SkinModel.
    void PutInModel(const std::u16string& name, const std::u16string& bkN)
    {
        auto window = std::make_unique<skin::WindowRecord>(MakeWindow(name, bkN));
        // The control goes in before the append, because the move leaves `window` empty.
        AddControl<skin::ControlKind::PushButton>(*window, {5, 5, 30, 20});
        skin::TheSkinModel().AppendWindow(std::move(window));
    }

    TestCommandDocument Document(bool modified, bool hasPath)
    {
        TestCommandDocument doc;
        doc.modified = modified;
        doc.hasPath = hasPath;
        // The lambda works on the fixture through `this`, so the document must not outlive the
        // test. It fills the model even when it reports failure, so FailedSaveTestsNothing proves
        // that the result stops the command, not a missing window.
        doc.save = [this] {
            ++saves;
            PutInModel(u"IDW_MAIN", good);
            return saveSucceeds;
        };
        return doc;
    }

    SkinFolder folder;
    std::u16string good;
    platform::ScriptedPrompts prompts;
    CTestWnd wnd;
    int saves = 0;
    bool saveSucceeds = true;
};

TEST(CreateErrorMessage, EveryCodeOfTheTable)
{
    EXPECT_EQ(CreateErrorMessage(1), "failed to load the base background image");
    EXPECT_EQ(CreateErrorMessage(2), "failed to load the background image of normal status");
    EXPECT_EQ(CreateErrorMessage(50),
              "failed to attach the HBITMAP object of base background image to the CBitmap object");
    EXPECT_EQ(CreateErrorMessage(51),
              "failed to attach the HBITMAP object of background image of normal status to the CBitmap object");
    EXPECT_EQ(CreateErrorMessage(110), "failed to create all of the child window");
    // Codes beside the known ones: 3 follows 2, 49 precedes 50 and 111 follows 110.
    for (int code : {0, 3, 49, 111, -1})
        EXPECT_TRUE(CreateErrorMessage(code).isEmpty()) << code;
}

TEST_F(TestCommandTest, UntitledDocumentAsksBeforeSavingAndNoStops)
{
    prompts.answers = {MessageAnswer::No};
    EXPECT_EQ(RunTestCommand(wnd, "IDW_MAIN", Document(true, false)), kTestNotRun);
    EXPECT_EQ(prompts.messages, QStringList{kQuestion});
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(wnd.IsCreated());
}

TEST_F(TestCommandTest, UntitledDocumentSavedOnYesThenTested)
{
    prompts.answers = {MessageAnswer::Yes};
    // The model is empty until the save, so a result of 0 means that the window is looked up
    // afterwards.
    EXPECT_EQ(RunTestCommand(wnd, "IDW_MAIN", Document(true, false)), 0);
    EXPECT_EQ(prompts.messages, QStringList{kQuestion});
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(wnd.IsCreated());
    EXPECT_TRUE(wnd.isVisible());
    EXPECT_EQ(wnd.windowTitle(), "IDW_MAIN");
}

TEST_F(TestCommandTest, SaveHappensWithoutAskingOnlyWhenModified)
{
    EXPECT_EQ(RunTestCommand(wnd, "IDW_MAIN", Document(true, true)), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    // Unmodified now: the count stays at 1 and the window comes from the model as the first run's
    // save left it.
    EXPECT_EQ(RunTestCommand(wnd, "IDW_MAIN", Document(false, true)), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(TestCommandTest, FailedSaveTestsNothing)
{
    saveSucceeds = false;
    EXPECT_EQ(RunTestCommand(wnd, "IDW_MAIN", Document(true, true)), kTestNotRun);
    EXPECT_FALSE(wnd.IsCreated());
}

TEST_F(TestCommandTest, AnOpenTestWindowIsClosedAndRebuiltFromTheModel)
{
    PutInModel(u"IDW_MAIN", good);
    ASSERT_EQ(RunTestCommand(wnd, "IDW_MAIN", Document(false, true)), 0);
    QPointer<QWidget> firstButton = wnd.Children().at(0).control;
    ASSERT_EQ(RunTestCommand(wnd, "IDW_MAIN", Document(false, true)), 0);
    // The old button is freed by a deferred delete, which needs this explicit flush as no event
    // loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstButton.isNull());
    EXPECT_EQ(wnd.Children().size(), 1u);
}

TEST_F(TestCommandTest, CreationErrorIsReportedInAnOkBox)
{
    PutInModel(u"IDW_BROKEN", u"missing.bmp");
    EXPECT_EQ(RunTestCommand(wnd, "IDW_BROKEN", Document(false, true)), E_LOADBMPN);
    EXPECT_EQ(prompts.messages, QStringList{"failed to load the background image of normal status"});
    EXPECT_FALSE(wnd.IsCreated());
    EXPECT_FALSE(wnd.isVisible());
}

TEST_F(TestCommandTest, WindowMissingFromTheModelTestsNothing)
{
    PutInModel(u"IDW_MAIN", good);
    // A name not found ends silently, unlike a creation error, which is shown.
    EXPECT_EQ(RunTestCommand(wnd, "IDW_OTHER", Document(false, true)), kTestNotRun);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(wnd.IsCreated());
}

}  // namespace
