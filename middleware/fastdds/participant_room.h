// Whether the process can start more threads now. Fast DDS starts the
// threads of a participant in code that ends the process when one cannot be
// started (it is noexcept), so the layer tries first with threads of its
// own: started with the same default stack and all alive at once, then
// ended again.
#ifndef VT_FASTDDS_THREAD_ROOM_H
#define VT_FASTDDS_THREAD_ROOM_H

namespace vt::fastdds {

// The threads Fast DDS starts for one participant on the loopback profile.
constexpr int kParticipantThreads = 4;

// True when `count` threads could be started side by side.
bool room_for_threads(int count);

} // namespace vt::fastdds

#endif
