/*
 * Lets the HTTP library process a request that is already in memory as though it were arriving on
 * a socket. Reads move a position through the stored bytes, while writes and address lookups go to
 * the real connection. The stream never closes that connection; this is left to whoever made the
 * stream.
 */
#include "portal/http/request_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace portal {

namespace {

using Name = int (*)(int, sockaddr*, socklen_t*);

// `name` is `getpeername` or `getsockname`. On failure, or for anything but IPv4, `ip` and `port`
// keep what the caller put in them.
void describe(int connection, Name name, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (name(connection, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sin_family != AF_INET || !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
        return;
    }
    ip = text.data();
    port = ntohs(address.sin_port);
}

}  // namespace

RequestStream::RequestStream(int connection, std::string request, std::chrono::seconds writeTimeout)
    : connection_(connection), request_(std::move(request)), writeTimeout_(writeTimeout) {}

bool RequestStream::is_writable() const {
    pollfd writable{connection_, POLLOUT, 0};
    const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(writeTimeout_);
    // `poll` also returns 1 for a mere error or hang-up, hence the look at `POLLOUT`.
    return poll(&writable, 1, static_cast<int>(timeout.count())) == 1 && (writable.revents & POLLOUT) != 0;
}

ssize_t RequestStream::read(char* bytes, size_t size) {
    // Once all is read this is 0, which a reader takes as the end of the stream.
    const std::size_t length = std::min(size, request_.size() - position_);
    std::memcpy(bytes, request_.data() + position_, length);
    position_ += length;
    return static_cast<ssize_t>(length);
}

ssize_t RequestStream::write(const char* bytes, size_t size) {
    // The waiting happens here, up to the timeout; the send itself does not block, and reports a
    // closed peer as an error instead of raising SIGPIPE.
    if (!is_writable()) return -1;
    // A client that takes only part of it gets the rest on the next turn.
    return send(connection_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    describe(connection_, getpeername, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(connection_, getsockname, ip, port);
}

}  // namespace portal
