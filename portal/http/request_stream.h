#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace portal {

/// A connection whose request has come whole: reading gives that request and then its end, so that no worker
/// ever waits for a client to send; writing goes to the connection.
class RequestStream final : public httplib::Stream {
public:
    RequestStream(int connection, std::string request, std::chrono::seconds writeTimeout);

    bool is_readable() const override { return position_ < request_.size(); }
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection_; }

private:
    const int connection_;
    const std::string request_;
    std::size_t position_ = 0;
    const std::chrono::seconds writeTimeout_;
};

}  // namespace portal
