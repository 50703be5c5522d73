# The README's first day in the tax edition, on an empty data folder: the two rates (their save makes
# the folder), the name, the journal file created empty from the settings screen under the name the
# screen shows, data03ca2, which the Save dialog completes with .txt (the tax journal screen opens
# only over a journal file), the opening balances, the
# registries saved, the first entry and the annual statements.
click Form1.Option2
click Form1.Command1
click Form18.Command2
echo -- the rates
type Form19.Text1 10
click Form19.Command2
type Form19.Text2 8
click Form19.Command7
show messages
echo -- 基本事項入力: the name, the journal file and the registries
click Form19.Command4
type Form22.Text1 山田花子
click Form22.Command4
answer save data/data03ca2
click Form22.Command1
show messages
click Form22.Command2
select Form23.List2 100
type Form23.Text2 500,000
click Form23.Command2
select Form23.List2 620
type Form23.Text2 500,000
click Form23.Command2
click Form23.Command8
click Form23.Command4
click Form24.Command2
show messages
show forms
echo -- 仕訳入力・元帳: the first entry
click Form19.Command5
show messages
type Form25.Text1 401
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 55,000
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(1)
click Form25.Command3
echo -- 試算表: the annual statements
click Form19.Command6
click Form29.Command1
click Form30.Command1
show messages
show Form30.MSFlexGrid1(1)
click Form30.Command2
click Form31.Command1
show messages
show Form31.MSFlexGrid1(1)
show Form31.MSFlexGrid1(25)
