#include "checks/AlignmentPage.h"

#include "platform/Bundle.h"
#include "print/PageImage.h"

PageScene makeAlignmentPage(const PrintInfo &info)
{
    PageScene page(info.imageablePageBounds.size());
    const double inch = info.paperSize.width() / 11.0;
    auto &image = page.make<PageImage>();
    image.identifier = QStringLiteral("Alignment");
    image.scaling = PageImage::Scaling::Fill;
    image.setSize(8.5 * inch, 3.5 * inch);
    image.setOrigin(0, page.height() - image.height());
    image.load(Bundle::resourcePath(QStringLiteral("zalignment.png")));
    return page;
}
