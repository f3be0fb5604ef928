#include "checks/AlignmentPage.h"

#include "checks/CheckMeasures.h"
#include "platform/Bundle.h"
#include "print/PageImage.h"
#include "print/PageMeasures.h"

PageScene makeAlignmentPage(const PrintInfo &info)
{
    PageScene page(info.imageablePageBounds.size());
    // Landscape: the paper's width is letter's long side.
    const double inch = info.paperSize.width() / PageMeasures::letterHeightInches;
    auto &image = page.make<PageImage>();
    image.identifier = QStringLiteral("Alignment");
    image.scaling = PageImage::Scaling::Fill;
    image.setSize(CheckMeasures::widthInches * inch, CheckMeasures::heightInches * inch);
    image.setOrigin(0, page.height() - image.height());
    image.load(Bundle::resourcePath(QStringLiteral("zalignment.png")));
    return page;
}
