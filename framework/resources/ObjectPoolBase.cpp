/*
 * Stores the pool's name and builds its full name through ObjectPoolManager, so both share one key
 * format.
 */
#include "framework/resources/ObjectPoolBase.h"

#include "framework/resources/ObjectPoolManager.h"

#include <utility>

namespace GameFramework {

ObjectPoolBase::ObjectPoolBase(std::string name) : m_name(std::move(name)) {}

std::string ObjectPoolBase::FullName() const { return ObjectPoolManager::GetFullName(ObjectType(), Name()); }

} // namespace GameFramework
