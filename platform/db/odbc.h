#pragma once
// A thin RAII layer over the ODBC handles and the text conversions at the ODBC boundary.
// Internal to platform/db.
#include <sql.h>
#include <sqlext.h>

#include <string>
#include <string_view>

namespace db::odbc {

// UTF-8 inside the program, UTF-16 (SQLWCHAR) at the driver.
std::basic_string<SQLWCHAR> widen(std::string_view utf8);
std::string narrow(const SQLWCHAR* s, size_t len);
inline std::string narrow(const std::basic_string<SQLWCHAR>& s) { return narrow(s.data(), s.size()); }

class Handle {
public:
    Handle(SQLSMALLINT type, SQLHANDLE parent);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    SQLHANDLE get() const { return h_; }
    // Forgets the handle without freeing it: for a statement that its connection's disconnect
    // has freed already.
    void release() { h_ = SQL_NULL_HANDLE; }
    SQLSMALLINT type() const { return type_; }

private:
    SQLSMALLINT type_;
    SQLHANDLE h_ = SQL_NULL_HANDLE;
};

// The driver's diagnostic records of a handle, as the driver gives them, one per line.
std::string diagnostics(const Handle& h);
// The SQLSTATE of the first diagnostic record (empty when there is none).
std::string first_state(const Handle& h);

inline bool ok(SQLRETURN r) { return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO; }

}  // namespace db::odbc
