#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "toolkit/keys/keys.h"

namespace {

using db::ColType;

std::vector<db::Column> kln_auto_columns() {
    return {{"klnau_id", ColType::Int, "int", 10, 0, false},
            {"klnau_nr", ColType::Char, "char", 12, 0, true},
            {"klnau_suma", ColType::Numeric, "numeric", 12, 2, true},
            {"klnau_data", ColType::DateTime, "datetime", 23, 3, true},
            {"klnau_pastaba", ColType::Text, "text", 2147483647, 0, true},
            {"klnau_ilgas", ColType::VarChar, "varchar", 300, 0, true},
            {"klnau_koregavo", ColType::Char, "char", 10, 0, true}};
}

TEST(TkHistoryText, RecordedColumnsAndWidths) {
    std::vector<tk::HistoryColumn> c = tk::history_columns(kln_auto_columns());
    using F = tk::HistoryColumn::Form;
    ASSERT_EQ(c.size(), 5u);  // the text and the 300-character column are long texts
    EXPECT_EQ(c[0].name, "klnau_id");
    EXPECT_EQ(c[0].form, F::Whole);
    EXPECT_EQ(c[0].width, 20);
    EXPECT_EQ(c[1].form, F::Char);
    EXPECT_EQ(c[1].width, 12);
    EXPECT_EQ(c[2].form, F::Decimal);
    EXPECT_EQ(c[2].width, 15);  // -9999999999.99 and 0.99 fit
    EXPECT_EQ(c[3].form, F::DateTime);
    EXPECT_EQ(c[3].width, 20);
    EXPECT_EQ(c[4].name, "klnau_koregavo");
}

// The script for one table, written out from the trigger's description: drop when a trigger of
// that name exists, create for insert, update and delete with one old and one new variable per
// column, the two assignments, one guarded insert per column, then the two SET batches.
TEST(TkHistoryText, TsqlScriptOfOneTable) {
    const std::string want =
        "if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[tr_klnau_istorija]') and "
        "OBJECTPROPERTY(id, N'IsTrigger') = 1)\r\n"
        "drop trigger [dbo].[tr_klnau_istorija]\r\n"
        "GO\r\n"
        "CREATE TRIGGER [tr_klnau_istorija] ON [dbo].[kln_auto]\r\n"
        "FOR INSERT, UPDATE, DELETE\r\n"
        "AS\r\n"
        "declare @klnau_id varchar(10), @klnau_koregavo varchar(10)\r\n"
        "declare @klnau_id_old varchar(20), @klnau_id_new varchar(20)\r\n"
        "declare @klnau_nr_old varchar(12), @klnau_nr_new varchar(12)\r\n"
        "declare @klnau_suma_old varchar(15), @klnau_suma_new varchar(15)\r\n"
        "declare @klnau_data_old varchar(20), @klnau_data_new varchar(20)\r\n"
        "declare @klnau_koregavo_old varchar(10), @klnau_koregavo_new varchar(10)\r\n"
        "select @klnau_id_old = convert(varchar(20), [klnau_id]), @klnau_nr_old = [klnau_nr], "
        "@klnau_suma_old = convert(varchar(15), [klnau_suma]), @klnau_data_old = convert(varchar(20), [klnau_data]), "
        "@klnau_koregavo_old = [klnau_koregavo], @klnau_id = [klnau_id], @klnau_koregavo = [klnau_koregavo] "
        "from deleted\r\n"
        "select @klnau_id_new = convert(varchar(20), [klnau_id]), @klnau_nr_new = [klnau_nr], "
        "@klnau_suma_new = convert(varchar(15), [klnau_suma]), @klnau_data_new = convert(varchar(20), [klnau_data]), "
        "@klnau_koregavo_new = [klnau_koregavo], @klnau_id = [klnau_id], @klnau_koregavo = [klnau_koregavo] "
        "from inserted\r\n"
        "if (@klnau_id_old <> @klnau_id_new and @klnau_koregavo is not null) or (@klnau_id_new is null and "
        "@klnau_id_old is not null)\r\n"
        "    insert into istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)\r\n"
        "    values ('kln_auto', @klnau_id, 'klnau_id', left(@klnau_id_old, 150), left(@klnau_id_new, 150), "
        "getdate(), @klnau_koregavo)\r\n"
        "if (@klnau_nr_old <> @klnau_nr_new and @klnau_koregavo is not null) or (@klnau_nr_new is null and "
        "@klnau_nr_old is not null)\r\n"
        "    insert into istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)\r\n"
        "    values ('kln_auto', @klnau_id, 'klnau_nr', left(@klnau_nr_old, 150), left(@klnau_nr_new, 150), "
        "getdate(), @klnau_koregavo)\r\n"
        "if (@klnau_suma_old <> @klnau_suma_new and @klnau_koregavo is not null) or (@klnau_suma_new is null and "
        "@klnau_suma_old is not null)\r\n"
        "    insert into istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)\r\n"
        "    values ('kln_auto', @klnau_id, 'klnau_suma', left(@klnau_suma_old, 150), left(@klnau_suma_new, 150), "
        "getdate(), @klnau_koregavo)\r\n"
        "if (@klnau_data_old <> @klnau_data_new and @klnau_koregavo is not null) or (@klnau_data_new is null and "
        "@klnau_data_old is not null)\r\n"
        "    insert into istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)\r\n"
        "    values ('kln_auto', @klnau_id, 'klnau_data', left(@klnau_data_old, 150), left(@klnau_data_new, 150), "
        "getdate(), @klnau_koregavo)\r\n"
        "if (@klnau_koregavo_old <> @klnau_koregavo_new and @klnau_koregavo is not null) or (@klnau_koregavo_new is "
        "null and @klnau_koregavo_old is not null)\r\n"
        "    insert into istorija (ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_rdata, ist_koregavo)\r\n"
        "    values ('kln_auto', @klnau_id, 'klnau_koregavo', left(@klnau_koregavo_old, 150), "
        "left(@klnau_koregavo_new, 150), getdate(), @klnau_koregavo)\r\n"
        "GO\r\n"
        "SET QUOTED_IDENTIFIER OFF\r\n"
        "GO\r\n"
        "SET ANSI_NULLS ON\r\n"
        "GO\r\n";
    EXPECT_EQ(tk::history_trigger_tsql("kln_auto", "klnau", tk::history_columns(kln_auto_columns())), want);
}

TEST(TkHistoryText, NamesThatCannotBeWrittenAreRefused) {
    std::vector<tk::HistoryColumn> c{{"a'b", tk::HistoryColumn::Form::Whole, 20}};
    EXPECT_THROW(tk::history_trigger_tsql("t", "p", c), db::Error);
    EXPECT_THROW(tk::history_trigger_standin("t", "p", c), db::Error);
    EXPECT_THROW(tk::history_trigger_tsql("t x", "p", {}), db::Error);  // a blank cannot stand in a variable
}

}  // namespace
