# A new user of the tax edition, with an empty data folder: the balance-sheet registry (names, opening
# balances, default tax classes, totals that leave out 事業主貸 and 事業主借), then the income-statement
# registry (a name with its class, save and reload, printing, the menu's save).
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
show forms
echo -- a tax-class OK with no code chosen writes nothing and names the list to choose from
click Form23.Command3
show Form23.MSFlexGrid1(1,2)
show messages
echo -- naming: 270 on the asset side, 470 on the right (column 5)
select Form23.List1 270
type Form23.Text1 ソフトウェア
click Form23.Command1
select Form23.List1 470
type Form23.Text1 未払費用
click Form23.Command1
show Form23.MSFlexGrid1(18,1)
show Form23.MSFlexGrid1(8,5)
show Form23.Text1
echo -- tax classes: the class list's text, an empty class when none is chosen; both lists keep their choice
select Form23.List4 100
click Form23.Command3
show Form23.MSFlexGrid1(1,2)
select Form23.List4 270
select Form23.List3 課税
click Form23.Command3
select Form23.List4 200
select Form23.List3 非課税
click Form23.Command3
select Form23.List4 470
click Form23.Command3
show Form23.MSFlexGrid1(18,2)
show Form23.MSFlexGrid1(11,2)
show Form23.MSFlexGrid1(8,6)
show Form23.List4
show Form23.List3
echo -- opening balances and the save; an opening balance of letters stops it before anything is written
select Form23.List2 100
type Form23.Text2 500,000
click Form23.Command2
select Form23.List2 620
type Form23.Text2 500000
click Form23.Command2
click Form23.Command8
show Form23.MSFlexGrid1(25,3)
show Form23.MSFlexGrid1(25,7)
show Form23.Label6
select Form23.List2 270
type Form23.Text2 未定
click Form23.Command2
select Form23.List2 100
type Form23.Text2 600000
click Form23.Command2
click Form23.Command8
show messages
show Form23.MSFlexGrid1(25,3)
show Form23.Label6
select Form23.List2 270
type Form23.Text2
click Form23.Command2
click Form23.Command8
show messages
show Form23.MSFlexGrid1(25,3)
show Form23.Label6
echo -- next page
click Form23.Command4
show forms
echo -- the income-statement registry: name and class together
select Form24.List2 1050
select Form24.List1 非課税
type Form24.Text1 受取配当金
click Form24.Command1
show Form24.MSFlexGrid1(36,1)
show Form24.MSFlexGrid1(36,2)
show Form24.Text1
select Form24.List2 940
select Form24.List1 課税
type Form24.Text1 リース料
click Form24.Command1
echo -- saved, then an unsaved name: the reload brings back the file's text
click Form24.Command5
select Form24.List2 950
type Form24.Text1 保守料
click Form24.Command1
show Form24.MSFlexGrid1(26,1)
click Form24.Command4
show Form24.MSFlexGrid1(26,1)
show Form24.MSFlexGrid1(26,2)
show Form24.MSFlexGrid1(25,2)
answer printer ok
click Form24.Command3
show printout
click Form24.Command2
show forms
show messages
