#include "checks/CheckTemplate.h"

#include "checks/CheckLayout.h"
#include "print/PageBox.h"
#include "print/PageGroup.h"
#include "print/PageImage.h"

#include <QStringList>

namespace {

enum class ViewKind { Label, Box, Block, Image };

constexpr std::array<ViewKind, CheckTemplate::viewCount> viewKinds = {
    ViewKind::Label, ViewKind::Box,   ViewKind::Block, ViewKind::Label, ViewKind::Label, // 0 to 4
    ViewKind::Label, ViewKind::Label, ViewKind::Label, ViewKind::Label, ViewKind::Label, // 5 to 9
    ViewKind::Image, ViewKind::Label, ViewKind::Box,   ViewKind::Label, ViewKind::Label, // 10 to 14
    ViewKind::Box,   ViewKind::Label, ViewKind::Block, ViewKind::Label, ViewKind::Image, // 15 to 19
    ViewKind::Box,   ViewKind::Label, ViewKind::Label, ViewKind::Label, ViewKind::Label, // 20 to 24
    ViewKind::Box,   ViewKind::Box,   ViewKind::Box,   ViewKind::Label, ViewKind::Block, // 25 to 29
};

constexpr int bankBlock = 2;
constexpr int payeeBlock = 17;
constexpr auto companyBlockName = "Company Name2";

// The keys of a block's lines, top line first.
QStringList blockLineKeys(int view)
{
    switch (view) {
    case bankBlock:
        return {QStringLiteral("BankName"), QStringLiteral("BankAddress1"), QStringLiteral("BankAddress2"),
                QStringLiteral("BankAddress3")};
    case payeeBlock:
        return {QStringLiteral("PayeeAddressName"), QStringLiteral("PayeeAddress1"), QStringLiteral("PayeeAddress2"),
                QStringLiteral("PayeeAddress3")};
    default:
        return {QStringLiteral("AddressLine1"), QStringLiteral("AddressLine2"), QStringLiteral("AddressLine3")};
    }
}

std::unique_ptr<PageItem> makeView(ViewKind kind)
{
    switch (kind) {
    case ViewKind::Label:
        return std::make_unique<PageLabel>();
    case ViewKind::Box:
        return std::make_unique<PageBox>();
    case ViewKind::Block:
        return std::make_unique<PageGroup>();
    case ViewKind::Image:
        return std::make_unique<PageImage>();
    }
    return nullptr;
}

// Fills a block with its one-line labels, top line first, in the font of layout row `row`.
void fillBlock(PageGroup &block, const QStringList &keys, const DataTable &layoutTable, int row)
{
    const QFont font = layoutFont(layoutTable, row, 1.0);
    qreal height = 0;
    for (const QString &key : keys) {
        auto &line = block.make<PageLabel>(QStringLiteral(" "), font);
        line.identifier = key;
        line.sizeToFit();
        height += line.height();
    }
    qreal top = height;
    for (const auto &line : block.children()) {
        top -= line->height();
        line->setOrigin(0, top);
    }
    block.setSize(block.width(), height);
}

} // namespace

CheckTemplate::CheckTemplate()
    : micrLabel(std::make_unique<PageLabel>())
    , micrLabel2(std::make_unique<PageLabel>())
{
    for (int i = 0; i < viewCount; ++i)
        views[std::size_t(i)] = makeView(viewKinds[std::size_t(i)]);
    micrLabel->identifier = QStringLiteral("MicrLabel");
    micrLabel2->identifier = QStringLiteral("MicrLabel2");
}

void prepareCheckTemplate(CheckTemplate &views, const DataTable &layoutTable)
{
    for (int i = 0; i < CheckTemplate::viewCount; ++i) {
        PageItem &view = *views.views[std::size_t(i)];
        view.identifier = layoutTable.cell(i, 1).text();
        view.index = i;
        if (auto *box = dynamic_cast<PageBox *>(&view))
            box->borderWidth = 1.0;
        auto *block = dynamic_cast<PageGroup *>(&view);
        if (!block)
            continue;
        block->clips = false;
        const int fontRow = i == CheckTemplate::companyBlock ? idBook().value(QLatin1String(companyBlockName), -1)
                                                             : idBook().value(view.identifier, -1);
        fillBlock(*block, blockLineKeys(i), layoutTable, fontRow);
    }
    views.views[CheckTemplate::companyBlock]->identifier = QLatin1String(companyBlockName);
}

CheckTemplateFields checkTemplateFields(CheckTemplate &views)
{
    CheckTemplateFields fields;
    for (const int view : {CheckTemplate::companyBlock, bankBlock, payeeBlock}) {
        const auto *block = dynamic_cast<const PageGroup *>(views.views[std::size_t(view)].get());
        if (!block)
            continue;
        for (const auto &line : block->children())
            fields.insert(line->identifier, static_cast<PageLabel *>(line.get()));
    }
    fields.insert(views.micrLabel->identifier, views.micrLabel.get());
    fields.insert(views.micrLabel2->identifier, views.micrLabel2.get());
    return fields;
}
