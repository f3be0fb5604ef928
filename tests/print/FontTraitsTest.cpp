#include "print/FontTraits.h"

#include <gtest/gtest.h>

TEST(FontTraitsTest, TraitsReplaceTheFontsOwnAndKeepFamilyAndSize)
{
    QFont boldItalic(QStringLiteral("Times New Roman"), 13);
    boldItalic.setBold(true);
    boldItalic.setItalic(true);

    const QFont italicOnly = withTraits(boldItalic, FontTrait::Italic);
    EXPECT_FALSE(italicOnly.bold());
    EXPECT_TRUE(italicOnly.italic());
    EXPECT_EQ(italicOnly.family(), boldItalic.family());
    EXPECT_EQ(italicOnly.pointSizeF(), 13);

    const QFont plain = withTraits(boldItalic, {});
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());

    const QFont heavy = bold(QFont(QStringLiteral("Arial"), 9));
    EXPECT_TRUE(heavy.bold());
    EXPECT_FALSE(heavy.italic());
    EXPECT_EQ(heavy.pointSizeF(), 9);
}
