#pragma once
// The seeded demo firm: a small trading company with its catalogues and a few years of documents
// in the base tables, made from a fixed seed without the clock, so two lays give equal rows.
#include <string>
#include <vector>

namespace base {

struct DemoStatement {
    std::string table;  // the table it fills, for error messages
    std::string sql;    // one T-SQL statement: a multi-row INSERT or a counter UPDATE
};

// The statements that fill the demo firm into a freshly laid base schema, in order. Rows go in
// multi-row INSERTs of at most 1000 rows (the server's limit), so the round trips stay few.
std::vector<DemoStatement> demo_firm(int scale);

// The rows that the steps of versions 1.34 to 1.49 work on, laid after the firm's own (part of
// demo_firm).
std::vector<DemoStatement> demo_rows_134_149(int scale);

// The rows that the steps of versions 1.50 to 1.68 work on, laid after those above.
std::vector<DemoStatement> demo_rows_150_168(int scale);

// The rows that the steps of versions 1.69 to 1.99 convert, laid after those of 1.50 to 1.68.
std::vector<DemoStatement> demo_rows_169_199(int scale);

// The rows that the steps of versions 2.50 to 2.59 convert, laid after those of 1.69 to 1.99.
std::vector<DemoStatement> demo_rows_250_259(int scale);

// The rows that the steps of versions 2.60 to 2.68 convert, laid after those of 2.50 to 2.59.
std::vector<DemoStatement> demo_rows_260_268(int scale);

// The rows that the steps of versions 2.69 to 2.79 convert, laid after those of 2.50 to 2.59.
std::vector<DemoStatement> demo_rows_269_279(int scale);

// The rows that the steps of versions 2.80 to 2.90 convert, laid after those of 2.69 to 2.79.
std::vector<DemoStatement> demo_rows_280_290(int scale);

// The rows that the steps of versions 3.00 to 3.17 convert, laid after those of 2.69 to 2.79.
std::vector<DemoStatement> demo_rows_300_317(int scale);

// The rows that the payment-operation merge of version 3.22 converts, laid after those above.
std::vector<DemoStatement> demo_rows_322(int scale);

// The rows that the steps of versions 2.22 to 2.26 convert, laid after those above.
std::vector<DemoStatement> demo_rows_222_226(int scale);

// The rows that the steps of versions 3.44 to 3.51 convert, laid after those of 3.22.
std::vector<DemoStatement> demo_rows_344_351(int scale);

// The rows that the steps of versions 3.38 to 3.43 convert, laid after those of 3.22.
std::vector<DemoStatement> demo_rows_338_343(int scale);
// The rows that the journal-number conversion of versions 3.52 to 3.59 works on, laid after those above.
std::vector<DemoStatement> demo_rows_352(int scale);
// The rows that the settlement re-posting and journal texts of version 3.51 work on, laid after those above.
std::vector<DemoStatement> demo_rows_351(int scale);
// The rows that the advance postings of 3.71 and the customs codes of 3.73 work on, laid after those above.
std::vector<DemoStatement> demo_rows_371_376(int scale);
// The rows that the client-position flag of 3.77 and the rates of 3.84 work on, laid after those above.
std::vector<DemoStatement> demo_rows_377(int scale);

// The rows that the steps of versions 3.85 to 3.88 convert, laid after those above.
std::vector<DemoStatement> demo_rows_385_388(int scale);

// The rows that the chart-of-accounts flags and merges of versions 4.12 and 4.26 work on, laid
// after those above.
std::vector<DemoStatement> demo_rows_400(int scale);
// The rows that the steps of versions 4.35 to 4.74 work on, laid after those above.
std::vector<DemoStatement> demo_rows_435_474(int scale);
// The rows that the steps of versions 5.70 to 5.99 work on, laid after those above.
std::vector<DemoStatement> demo_rows_570(int scale);

// The rows that the integer keys of versions 4.75 to 4.81 carry over, laid after those above.
std::vector<DemoStatement> demo_rows_475(int scale);

// The rows that the advance date repair of versions 5.17 to 5.19 works on, laid after those above.
std::vector<DemoStatement> demo_rows_500(int scale);
// The order lines in packages that the base-unit quantities of 7.83 and 7.85 work on.
std::vector<DemoStatement> demo_rows_750(int scale);

// The rows that the journal steps of versions 5.31 to 5.39 convert, laid after those above.
std::vector<DemoStatement> demo_rows_531(int scale);

// The rows that the steps of versions 5.40 to 5.69 work on: employee-debt entries of the old
// journal, which 5.51 pairs once the two-level journal holds them, and a sale line without a list
// price; laid after those above.
std::vector<DemoStatement> demo_rows_540(int scale);
// The rows that the steps of versions 6.00 to 6.46 work on, laid after those above.
std::vector<DemoStatement> demo_rows_600(int scale);
// The rows that the income account of version 7.29 works on, laid after those above.
std::vector<DemoStatement> demo_rows_710(int scale);

// The rows that steps 6.48 to 6.64 work on (sales without a warehouse, POS receipts), laid last.
std::vector<DemoStatement> demo_rows_647(int scale);

}  // namespace base
