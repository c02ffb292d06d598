/*
 * Runs the tests under one QApplication, with the HTML controls prepared before it.
 */
#include "runtime/controls/skin_html_ctrl.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    runtime::PrepareHtmlControls();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
