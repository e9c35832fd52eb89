// The purchase answers of the phone: order lists, refund lists, single answers and the product
// table. Each must read without throwing or crashing, whatever the text.
#include "sdk/iap/IapManager.h"
#include "sdk/iap/PlatformAnswer.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const std::string text(input.Text());
    for (const Sdk::PlatformOrder& order : Sdk::IapManager::DataParesOrders(text))
        if (order.orderId.size() > text.size()) __builtin_trap();
    if (auto refunds = Sdk::PlatformAnswer::Refunds(text))
        for (const Sdk::RefundProduct& refund : *refunds) (void)refund.prodId.size();
    (void)Sdk::PlatformAnswer::Get(text, "orderId");
    return 0;
}
