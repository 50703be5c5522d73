# The README's first day in the no-tax edition, on an empty data folder: the name, the opening
# balances, the registries saved (the balance-sheet registry's save and next-page buttons, the
# income-statement registry's menu button), the first entry and the annual statements. The first
# save makes the folder; the journal screen says once that the journal file is not there yet, and
# the first posting creates it. No file is created by hand.
click Form1.Option2
click Form1.Command1
click Form18.Command1
echo -- 基本事項入力: the name and the registries
click Form13.Command1
type Form4.Text1 山田太郎
click Form4.Command4
click Form4.Command2
select Form6.List2 100
type Form6.Text2 500,000
click Form6.Command3
select Form6.List2 620
type Form6.Text2 500,000
click Form6.Command3
click Form6.Command5
click Form6.Command1
click Form7.Command6
show messages
show forms
echo -- 仕訳入力・元帳: the first entry
click Form13.Command2
show messages
type form2.Text1 401
type form2.Text2 100
type form2.Text3 700
type form2.Text4 50,000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(1)
click form2.Command6
echo -- 試算表: the annual statements
click Form13.Command3
click Form9.Command1
click Form10.Command1
show messages
show Form10.MSFlexGrid1(1)
click Form10.Command2
click Form11.Command1
show messages
show Form11.MSFlexGrid1(1)
show Form11.MSFlexGrid1(25)
