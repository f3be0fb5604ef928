#include "checkwriter/CheckWriterScenes.h"

#include "checkwriter/AddCategory.h"
#include "checkwriter/CategoryEditor.h"
#include "checkwriter/EditCategory.h"
#include "checkwriter/MiscCheckListViewController.h"
#include "checkwriter/addCheckViewController.h"
#include "checkwriter/rptMISC.h"
#include "platform/Storyboard.h"

namespace {

template <typename Scene>
void registerScene(const char *storyboard, const char *identifier)
{
    Storyboard::registerScene(QLatin1String(storyboard), QLatin1String(identifier),
                              [](QWidget *parent) -> QWidget * { return new Scene(parent); });
}

} // namespace

void registerCheckWriterScenes()
{
    registerScene<MiscCheckListViewController>("Views", "Id_View_TmpMiscList");
    registerScene<addCheckViewController>("Main", "Id_Windows");
    registerScene<CategoryEditor>("Main", "CategoryEditorWindow");
    registerScene<AddCategory>("Main", "AddCategoryWindow");
    registerScene<EditCategory>("Main", "EditCategoryWindow");
    registerScene<rptMISC>("Report", "Id_Windows_MISC");
}
