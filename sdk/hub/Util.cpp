#include "sdk/hub/Util.h"

namespace Sdk {

namespace {
std::vector<Commodity> g_goods;
}

std::vector<Commodity> Util::ReadCommodityInfo() { return g_goods; }
void Util::SaveCommodityInfo(const std::vector<Commodity>& goods) { g_goods = goods; }
void Util::DeleteCommodityInfo() { g_goods.clear(); }

} // namespace Sdk
