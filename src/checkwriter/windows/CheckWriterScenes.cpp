#include "checkwriter/windows/CheckWriterScenes.h"

#include "checkwriter/windows/AddCategory.h"
#include "checkwriter/windows/CategoryEditor.h"
#include "checkwriter/windows/EditCategory.h"
#include "checkwriter/windows/MiscCheckListViewController.h"
#include "checkwriter/windows/addCheckViewController.h"
#include "checkwriter/windows/rptMISC.h"
#include "platform/Storyboard.h"

namespace {

template <typename Scene> void registerScene(const char *storyboard, const char *identifier)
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
