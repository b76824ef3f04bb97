/*
 * Fills the key lookup of a view that is also queryable; others are untouched.
 */
#include "ui/framework/screens/base_view.h"

#include "ui/framework/screens/queryable_view.h"

namespace lf {

void BaseView::StackQuery() {
    if (auto* queryable = dynamic_cast<IQueryableView*>(this)) queryable->FillQuery(Object());
}

}  // namespace lf
