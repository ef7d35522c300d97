// Placeholder until the statement translation lands: sends the batch as one statement with its
// named markers turned into positional ones.
#include <cctype>

#include "platform/standin/batch.h"

namespace standin {

// Copies the T-SQL character by character, turning `?name` into a bare `?` and adding its value to
// the arguments in the same order, then hands all of it to the backend in one call.
BatchOutcome run_batch(Backend& backend, std::string_view tsql, const db::Params& params,
                       std::vector<db::ResultSet>* out) {
    std::string sql;
    std::vector<db::Value> args;
    for (size_t i = 0; i < tsql.size(); ++i) {
        // A '?' not followed by a letter or underscore is copied as it stands.
        if (tsql[i] == '?' && i + 1 < tsql.size() && (std::isalpha((unsigned char)tsql[i + 1]) || tsql[i + 1] == '_')) {
            size_t j = i + 1;
            while (j < tsql.size() && (std::isalnum((unsigned char)tsql[j]) || tsql[j] == '_')) ++j;
            std::string name(tsql.substr(i + 1, j - i - 1));
            bool found = false;
            for (auto& [n, v] : params)
                if (n == name) { args.push_back(v); found = true; break; }
            if (!found) return {false, "no value for parameter ?" + name, 0};
            sql += '?';
            i = j - 1;
        } else {
            sql += tsql[i];
        }
    }
    BatchOutcome o;
    // The caller's vector may already hold sets, so only its growth is counted.
    size_t before = out ? out->size() : 0;
    o.ok = backend.run(sql, args, out, &o.error);
    o.result_sets = out ? int(out->size() - before) : 0;
    return o;
}

}  // namespace standin
