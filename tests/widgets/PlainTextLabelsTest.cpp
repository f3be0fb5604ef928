#include "platform/MessageBoxPresenter.h"
#include "widgets/Alerts.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

constexpr int pictureSide = 200;

// A picture far taller than a line of text: a label that loaded it would be as tall.
class PlainTextLabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage picture(pictureSide, pictureSide, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.filePath("picture.png")));
    }

    QString imageMarkup() const { return QStringLiteral("<img src=\"%1\">").arg(folder.filePath("picture.png")); }

    QTemporaryDir folder;
};

TEST_F(PlainTextLabelsTest, ALabelShowsMarkupAsTypedAndLoadsNoPicture)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bold = new QLabel(QStringLiteral("<b>Bold</b>"), &window);
    auto *picture = new QLabel(&window);
    auto *meant = new QLabel(&window);
    meant->setTextFormat(Qt::RichText);
    for (QLabel *label : {bold, picture, meant})
        layout->addWidget(label);
    window.show();
    picture->setText(imageMarkup());
    meant->setText(imageMarkup());

    EXPECT_EQ(bold->textFormat(), Qt::PlainText);
    EXPECT_EQ(bold->text(), "<b>Bold</b>");
    EXPECT_GE(bold->sizeHint().width(), bold->fontMetrics().horizontalAdvance("<b>Bold</b>"));
    EXPECT_EQ(picture->textFormat(), Qt::PlainText);
    EXPECT_LT(picture->sizeHint().height(), pictureSide);
    // A label that asks for markup keeps it, and would load the picture.
    EXPECT_EQ(meant->textFormat(), Qt::RichText);
    EXPECT_GE(meant->sizeHint().height(), pictureSide);
}

TEST_F(PlainTextLabelsTest, AnAlertShowsANameInItsTextsAsTyped)
{
    std::unique_ptr<AlertPresenter> previous = AlertPresenter::install(std::make_unique<MessageBoxPresenter>());
    std::vector<std::pair<Qt::TextFormat, QString>> shown;
    int pictureHigh = 0;
    QTimer whileShown; // goes with the test, so it never fires after it
    whileShown.setSingleShot(true);
    QObject::connect(&whileShown, &QTimer::timeout, &whileShown, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
            const auto *label = box->findChild<QLabel *>(QLatin1String(name));
            ASSERT_NE(label, nullptr) << name;
            shown.emplace_back(label->textFormat(), label->text());
            pictureHigh = std::max(pictureHigh, label->sizeHint().height());
        }
        box->buttons().front()->click();
    });
    whileShown.start(0);

    showAlert(QStringLiteral("<b>Bold</b>"),
              QStringLiteral("The deduction of %1 is over its limit.").arg(imageMarkup()));
    AlertPresenter::install(std::move(previous));

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(Qt::PlainText, QStringLiteral("<b>Bold</b>")));
    EXPECT_EQ(shown[1].first, Qt::PlainText);
    EXPECT_TRUE(shown[1].second.contains(imageMarkup()));
    EXPECT_LT(pictureHigh, pictureSide);
}

} // namespace
