#include "runtime/controls/skin_html_ctrl.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    runtime::PrepareHtmlControls();
    QApplication app(argc, argv);
    // The start-page setting is read from a profile of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
