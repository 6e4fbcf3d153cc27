#include <gtest/gtest.h>

#include "toolkit/menuitem.h"

namespace {

TEST(MenuItemCheckMark, IsLeftToTheHandler) {
    MenuItem item(QStringLiteral("Grid"), nullptr);
    int clicks = 0;
    QObject::connect(&item, &MenuItem::clicked, [&] {
        ++clicks;
        EXPECT_FALSE(item.checkMark());  // the click itself did not tick it
        item.setCheckMark(true);
    });
    item.trigger();
    EXPECT_TRUE(item.checkMark());
    EXPECT_TRUE(item.isChecked());
    QObject::disconnect(&item, &MenuItem::clicked, nullptr, nullptr);
    item.trigger();
    EXPECT_TRUE(item.checkMark());  // nothing unticks it either
    EXPECT_EQ(clicks, 1);
    item.setCheckMark(false);
    EXPECT_FALSE(item.isCheckable());  // no empty check box shown
}

}  // namespace
