# The typical road of the tax edition: the menu loads the journal and shows the journal screen; each
# posting stores the account names and each side's registered tax class, except the debit side of
# 200 to 240, which keeps the list's choice; afterwards the lists show no class, as when the screen
# first opens. The journal file (5999 lines) and the counter file are rewritten. Then the screen's
# help, menu and ledger buttons.
click Form1.Option2
click Form1.Command1
click Form18.Command2
echo -- 470 named and given a class in the registry grid, not saved
click Form19.Command4
click Form22.Command2
select Form23.List1 470
type Form23.Text1 未払費用
click Form23.Command1
select Form23.List4 470
select Form23.List3 非課税
click Form23.Command3
click Form23.Command5
click Form19.Command5
show forms
show Form25.Label14
show Form25.Label16
echo -- 仕入 720 / 現金 100, 5,400: classes 課税 and 不課税, whatever the lists showed
select Form25.List1 免税
select Form25.List2 軽課税
type Form25.Text1 110
type Form25.Text2 720
type Form25.Text3 100
type Form25.Text5 5400
type Form25.Text6 商品仕入
click Form25.Command2
show messages
show Form25.MSFlexGrid1(1,0)
show Form25.MSFlexGrid1(1,1)
show Form25.MSFlexGrid1(1,2)
show Form25.MSFlexGrid1(1,3)
show Form25.MSFlexGrid1(1,4)
show Form25.MSFlexGrid1(1,5)
show Form25.MSFlexGrid1(1,6)
show Form25.MSFlexGrid1(1,7)
show Form25.MSFlexGrid1(1,8)
show Form25.MSFlexGrid1(1,9)
show Form25.List1
show Form25.List2
show Form25.Label14
show Form25.Label12
expect Form25.Text1 
expect Form25.Text2 
expect Form25.Text3 
expect Form25.Text5 
expect Form25.Text6 
echo -- 車両運搬具 230 on the debit side keeps the chosen 軽課税; its credit side takes its class
select Form25.List1 軽課税
type Form25.Text1 215
type Form25.Text2 230
type Form25.Text3 230
type Form25.Text5 1,080,000
type Form25.Text6 車両入替
click Form25.Command2
show messages
show Form25.MSFlexGrid1(2,3)
show Form25.MSFlexGrid1(2,4)
show Form25.MSFlexGrid1(2,6)
show Form25.MSFlexGrid1(2,7)
show Form25.MSFlexGrid1(2,8)
echo -- debit 100 takes 不課税, 売上 700 課税; the next debit 200, nothing chosen, stores no class, as the first entry would
type Form25.Text1 301
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 33000
type Form25.Text6 売上
click Form25.Command2
show Form25.MSFlexGrid1(3,3)
show Form25.MSFlexGrid1(3,4)
show Form25.MSFlexGrid1(3,6)
show Form25.MSFlexGrid1(3,7)
type Form25.Text1 302
type Form25.Text2 200
type Form25.Text3 420
type Form25.Text5 2200000
type Form25.Text6 店舗
click Form25.Command2
show Form25.MSFlexGrid1(4,3)
show Form25.MSFlexGrid1(4,4)
show Form25.MSFlexGrid1(4,7)
echo -- the user-named 470 takes its unsaved name and class; the unnamed 940 has no name, and no class registered: nothing chosen, it stores no class
type Form25.Text1 331
type Form25.Text2 940
type Form25.Text3 470
type Form25.Text5 -300
click Form25.Command2
show messages
show Form25.MSFlexGrid1(5,3)
show Form25.MSFlexGrid1(5,4)
show Form25.MSFlexGrid1(5,6)
show Form25.MSFlexGrid1(5,7)
show Form25.MSFlexGrid1(5,8)
show Form25.MSFlexGrid1(5,9)
show Form25.List1
show Form25.List2
echo -- the suspense tax accounts carry their fixed names
type Form25.Text1 1231
type Form25.Text2 460
type Form25.Text3 260
type Form25.Text5 100
type Form25.Text6 相殺
click Form25.Command2
show Form25.MSFlexGrid1(6,3)
show Form25.MSFlexGrid1(6,6)
show Form25.Label14
echo -- help on top; menu and back: the boxes and lists stay, the grid holds the file again
click Form25.Command6
show forms
click Form26.Command1
show forms
type Form25.Text1 401
type Form25.Text6 書きかけ
select Form25.List1 免税
click Form25.Command3
show forms
click Form19.Command5
show forms
show Form25.Text1
show Form25.Text6
show Form25.List1
show Form25.MSFlexGrid1(6,9)
echo -- the ledger button resets the ledger screen: header row and one empty row, empty account box
click Form25.Command1
type Form27.Text1 100
click Form27.Command2
click Form19.Command5
click Form25.Command1
show forms
show Form27.MSFlexGrid1
show Form27.Text1
