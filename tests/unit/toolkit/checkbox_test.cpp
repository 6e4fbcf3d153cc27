/*
 * Checks that a check box accepts 0, 1 and 2 from code and refuses 3, while clicks only move it
 * between 0 and 1.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "toolkit/checkbox.h"

namespace {

TEST(CheckBoxValue, HoldsThreeValuesAndClicksBetweenTwo) {
    QWidget host;
    CheckBox box(&host);
    box.twips().setGeometry(0, 0, 255, 255);
    host.show();
    QSignalSpy clicks(&box, &QCheckBox::stateChanged);
    EXPECT_TRUE(box.setValue(2));
    EXPECT_TRUE(box.setValue(2));
    EXPECT_FALSE(box.setValue(3));
    EXPECT_EQ(box.value(), 2);
    EXPECT_EQ(clicks.count(), 1);
    for (int expected : {1, 0, 1}) {
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(box.value(), expected);
    }
    // One signal from the first setValue(2) and one from each of three clicks.
    EXPECT_EQ(clicks.count(), 4);
}

}  // namespace
