# A new user of the no-tax edition, with an empty data folder: the balance-sheet registry (names,
# opening balances, totals and the balance warning, reload, menu and paid-support buttons), then the
# income-statement registry (a named line, printing, the menu's save, the paid-support button).
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
show forms
echo -- an opening typed with no code chosen: a notice names the list, the amount stays, nothing is registered
type Form6.Text2 1,250,000
click Form6.Command3
show Form6.Text2
show Form6.MSFlexGrid1(1,2)
show messages
echo -- naming: code 270 on the asset side, 460 on the right; the box empties, the list keeps its choice
select Form6.List1 270
type Form6.Text1 敷金
click Form6.Command2
show Form6.MSFlexGrid1(18,1)
show Form6.Text1
show Form6.List1
select Form6.List1 460
type Form6.Text1 未払消費税
click Form6.Command2
show Form6.MSFlexGrid1(7,4)
echo -- opening balances as typed; every other cell is empty and counts as 0
select Form6.List2 100
type Form6.Text2 1,250,000
click Form6.Command3
show Form6.MSFlexGrid1(1,2)
show Form6.Text2
select Form6.List2 270
type Form6.Text2 300000
click Form6.Command3
select Form6.List2 620
type Form6.Text2 1550000
click Form6.Command3
click Form6.Command5
show Form6.MSFlexGrid1(25,2)
show Form6.MSFlexGrid1(25,5)
show Form6.Label2
show messages
echo -- totals one yen apart: the warning shows and the file is written all the same
select Form6.List2 400
type Form6.Text2 1
click Form6.Command3
click Form6.Command5
show Form6.MSFlexGrid1(25,5)
show Form6.Label2
echo -- any opening-balance registration empties the warning
type Form6.Text2 0
click Form6.Command3
show Form6.Label2
click Form6.Command5
show Form6.Label2
show Form6.MSFlexGrid1(25,5)
echo -- menu saves nothing: the name stays in the grid, the reload brings back the file
select Form6.List1 290
type Form6.Text1 仮払金
click Form6.Command2
click Form6.Command6
show forms
click Form13.Command1
click Form4.Command2
show forms
show Form6.MSFlexGrid1(20,1)
click Form6.Command4
show Form6.MSFlexGrid1(20,1)
show Form6.MSFlexGrid1(18,1)
show Form6.MSFlexGrid1(25,2)
show messages
echo -- the paid-support button
click Form6.Command9
show forms
click Form39.Command6
click Form13.Command1
click Form4.Command2
echo -- next page saves the grid as it stands, totals not recomputed
select Form6.List1 300
type Form6.Text1 差入保証金
click Form6.Command2
select Form6.List2 300
type Form6.Text2 50000
click Form6.Command3
click Form6.Command1
show forms
show messages
echo -- the income-statement registry
select Form7.List1  960
type Form7.Text1 車両費
click Form7.Command1
show Form7.MSFlexGrid1(27,1)
show Form7.Text1
select Form7.List1 1100
type Form7.Text1 貸倒損失
click Form7.Command1
show Form7.MSFlexGrid1(41,1)
answer printer ok
click Form7.Command2
show printout
click Form7.Command6
show forms
show messages
echo -- back to the income-statement registry: a name given before the paid-support button is not saved
click Form13.Command1
click Form4.Command2
click Form6.Command1
select Form7.List1  970
type Form7.Text1 雑給
click Form7.Command1
click Form7.Command3
show forms
show Form7.MSFlexGrid1(28,1)
