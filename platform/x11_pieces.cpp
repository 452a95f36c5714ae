// The transfers of large answers in pieces under way, one for each requestor's property.
#include "x11_pieces.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "x11_connection.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Transfer {
    Window requestor;
    Atom property, type;
    std::shared_ptr<const std::string> bytes;
    std::size_t sent;             // bytes written so far
    Clock::time_point lastTaken;  // when the requestor last deleted a piece, or the transfer began
};

std::vector<Transfer> transfers;  // under way, in the order they began

constexpr std::size_t pieceSize = 1 << 20;      // in bytes, unless the server takes less at once
constexpr std::chrono::seconds patience{5};    // for a requestor to take a piece

template <typename Test>
std::vector<Transfer>::iterator firstTransfer(Test test) {
    return std::find_if(transfers.begin(), transfers.end(), test);
}

std::vector<Transfer>::iterator transferTo(Window requestor, Atom property) {
    return firstTransfer([&](const Transfer& t) { return t.requestor == requestor && t.property == property; });
}

// Ends the transfer; the requestor's property changes are no longer asked for once none of its transfers is left.
void finish(std::vector<Transfer>::iterator transfer) {
    const Window requestor = transfer->requestor;
    transfers.erase(transfer);
    if (firstTransfer([requestor](const Transfer& t) { return t.requestor == requestor; }) == transfers.end())
        XSelectInput(x11.display, requestor, NoEventMask);
}

}  // namespace

void startPieces(Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> bytes) {
    const auto earlier = transferTo(requestor, property);
    if (earlier != transfers.end()) transfers.erase(earlier);  // the property serves the new request now
    XSelectInput(x11.display, requestor, PropertyChangeMask);
    const long lowerBound = static_cast<long>(std::min<std::size_t>(bytes->size(), 0x7FFFFFFF));  // of the size
    XChangeProperty(x11.display, requestor, property, x11.incr, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&lowerBound), 1);
    transfers.push_back({requestor, property, type, std::move(bytes), 0, Clock::now()});
}

bool feedPieces(const XPropertyEvent& event) {
    if (event.state != PropertyDelete) return false;
    const auto transfer = transferTo(event.window, event.atom);
    if (transfer == transfers.end()) return false;
    const std::size_t size = std::min({pieceSize, largestPropertyWrite(), transfer->bytes->size() - transfer->sent});
    XChangeProperty(x11.display, transfer->requestor, transfer->property, transfer->type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(transfer->bytes->data() + transfer->sent),
                    static_cast<int>(size));
    transfer->sent += size;
    transfer->lastTaken = Clock::now();
    if (size == 0) finish(transfer);  // the empty piece ends the transfer
    return true;
}

void dropStalledPieces() {
    const auto stalled = [now = Clock::now()](const Transfer& t) { return now - t.lastTaken >= patience; };
    for (auto t = firstTransfer(stalled); t != transfers.end(); t = firstTransfer(stalled)) finish(t);
}
