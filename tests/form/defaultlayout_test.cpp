#include <QRegularExpression>

#include "formfixture.h"
#include "layout/palette.h"

namespace {

using DefaultLayout = FormTest;

TEST_F(DefaultLayout, ClientAreaIsCreatedAt8055By5385) {
    EXPECT_DOUBLE_EQ(form->clientWidth(), 8055);
    EXPECT_DOUBLE_EQ(form->clientHeight(), 5385);
}

}  // namespace
