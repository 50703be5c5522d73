# How the monthly statements of the tax edition fail: each failure shows the message and keeps the
# cells already written, and what a press checks first it checks before it writes anything.
# - A missing rate file stops a month button before the note or any cell changes; once the rate is
#   registered on the menu, the same press goes through.
# - An opening balance that is no number stops the balance sheet before any cell is written, naming
#   the account, whether a plain row's or a suspense account's; an empty one counts as 0.
# - A journal row with no amount on a named asset (270), dated June 12: June's income statement does
#   not read it, but June's balance sheet meets it in 仮払消費税 (row 17, whose tax parts read every
#   taxed side): the rows before it show June's figures (当座預金 5,000), row 17 is empty, the rows
#   after it keep May's (支払手形 still 0, not June's 3,000; the totals May's).
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command2
echo -- no reduced-rate file: the income statement refuses and writes nothing
click Form32.Command5
show messages
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form33.Label6(0)
show Form33.Label14
show forms
click Form32.Command13
click Form33.Command1
type Form19.Text2 8
click Form19.Command7
click Form19.Command6
click Form29.Command2
echo -- May on both screens
click Form32.Command5
click Form32.Command13
click Form33.Command6
show Form33.MSFlexGrid1(2,3)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(18,3)
show Form33.MSFlexGrid1(1,7)
show Form33.MSFlexGrid1(25,3)
echo -- June: the income statement, then the balance sheet, which stops at row 17
click Form33.Command15
click Form32.Command6
show Form32.MSFlexGrid1(43,3)
click Form32.Command5
click Form32.Command13
click Form33.Command6
click Form33.Command7
show messages
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(2,3)
show Form33.MSFlexGrid1(16,3)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(18,3)
show Form33.MSFlexGrid1(1,7)
show Form33.MSFlexGrid1(25,3)
echo -- openings: letters on 受取手形, then on 仮払消費税, then empty
click Form33.Command1
click Form19.Command4
click Form22.Command2
select Form23.List2 140
type Form23.Text2 abc
click Form23.Command2
click Form23.Command5
click Form19.Command6
click Form29.Command2
click Form32.Command5
click Form32.Command13
click Form33.Command6
show messages
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command1
click Form19.Command4
click Form22.Command2
select Form23.List2 140
type Form23.Text2 
click Form23.Command2
select Form23.List2 260
type Form23.Text2 ９
click Form23.Command2
click Form23.Command5
click Form19.Command6
click Form29.Command2
click Form32.Command5
click Form32.Command13
click Form33.Command6
show messages
show Form33.MSFlexGrid1(1,3)
click Form33.Command1
click Form19.Command4
click Form22.Command2
select Form23.List2 260
type Form23.Text2 
click Form23.Command2
click Form23.Command5
click Form19.Command6
click Form29.Command2
click Form32.Command5
click Form32.Command13
click Form33.Command6
show messages
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(5,3)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
