#include "framework/data/ILoginProcedure.h"

#include "framework/data/DataManagerPool.h"

namespace GameFramework {

void ILoginProcedure::IsLogining(bool value) {
    m_isLogining = value;
    DataManagerPool::SetSaveDisabled(value);
}

} // namespace GameFramework
