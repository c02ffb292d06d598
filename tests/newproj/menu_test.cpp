// File > "New Visual C++ Project..." on the editor's main frame: the menu command reaches the
// dialog, and the frame's own generator makes the project. The open skin is left alone.

#include "app/main_frame.h"
#include "app/quillo_app.h"
#include "newproj/engine/project_generator.h"
#include "platform/prompts.h"
#include "scripted.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace newproj_test;

namespace {

QAction* MenuAction(CMainFrame* frame, const QString& id)
{
    for (QAction* top : frame->menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions())
                if (a->objectName() == id)
                    return a;
    return nullptr;
}

void Click(QWidget* dialog, int id)
{
    auto* b = dialog->findChild<QAbstractButton*>(QString::number(id));
    ASSERT_NE(b, nullptr) << id;
    b->click();
}

void Type(QWidget* dialog, int id, const QString& text)
{
    auto* e = dialog->findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(e, nullptr) << id;
    e->setText(text);
}

TEST(NewProjectMenu, FileMenuCommandGeneratesTheProject)
{
    QTemporaryDir profile;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.filePath("profile"));
    platform::ScriptedPrompts prompts;
    ScratchFolder location;

    CQuilloApp app;
    ASSERT_TRUE(app.InitInstance(CQuilloApp::ParseCommandLine({}, profile.path()), false));
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    QAction* command = MenuAction(frame, QStringLiteral("32785"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "New Visual C++ Project...");
    EXPECT_TRUE(command->isEnabled());

    // OK without a name is refused and the dialog stays; the name typed then is taken.
    QString title;
    prompts.files.push_back(QString::fromStdString(location.str()));
    prompts.dialogs.push_back([&](QDialog& dialog) {
        title = dialog.windowTitle();
        Click(&dialog, 1001);
        Click(&dialog, 1);
        ASSERT_TRUE(dialog.isVisible());
        Type(&dialog, 1235, "FromMenu");
        Click(&dialog, 1233);
        Click(&dialog, 1240);
        Click(&dialog, 1);
    });
    command->trigger();
    EXPECT_EQ(title, "New Project");
    EXPECT_EQ(prompts.messages, QStringList{"Please input project name"});

    const fs::path project = location.path() / "FromMenu";
    for (const char* f : {"FromMenu.sln", "FromMenu.vcproj", "stdafx.h", "targetver.h", "MainFrm.cpp",
                          "Bin/skins/FromMenu/the.ui"})
        EXPECT_TRUE(fs::exists(project / f)) << f;
    EXPECT_NE(ReadFile(project / "FromMenu.cpp").find("AfxSocketInit()"), std::string::npos);

    // A second run with the same name: the dialog says so and nothing else happens.
    prompts.messages.clear();
    prompts.files.push_back(QString::fromStdString(location.str()));
    prompts.dialogs.push_back([](QDialog& dialog) {
        Click(&dialog, 1001);
        Type(&dialog, 1235, "FromMenu");
        Click(&dialog, 1);
        Click(&dialog, 2);
    });
    command->trigger();
    EXPECT_EQ(prompts.messages,
              QStringList{"A workspace with the specified name already exists at the specified location."});
}

}  // namespace

int main(int argc, char** argv)
{
    // Nothing a test does may reach the user's own profile or folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
