# File creation on the settings screens creates the chosen file empty, whatever the name box holds;
# the name file alone is written with the name and CR LF, as the name registration writes it. A
# created file that replaces a data file that a started edition holds on a screen is taken up by
# that screen, so that no later save writes the replaced data back: the no-tax journal (the grid
# empties, the next posting writes only its own entry), the tax counter (the NO label goes one past
# the journal's last entry) and the tax balance-sheet registry (back to the default chart, with the
# account named and not saved kept over it, unsaved, as the message says; the income-statement
# registry, with nothing registered, takes its created file up without a word).
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
click Form13.Command2
show form2.MSFlexGrid1(1)
show form2.Label12
click form2.Command6
click Form13.Command1
type Form4.Text1 山田　太郎
echo -- a new journal replaces the old one
answer save data/data03ca.txt
answer confirm yes
click Form4.Command1
show messages
show form2.MSFlexGrid1(1)
show form2.MSFlexGrid1(2)
show form2.Label12
echo -- the name file
answer save data/data03aa.txt
click Form4.Command1
show messages
show file data03aa.txt
echo -- a posting writes its own entry alone
click Form4.Command3
click Form13.Command2
show form2.MSFlexGrid1(1)
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 2000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
echo -- the tax edition: a registry name registered, then the registry file and the counter created
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show Form25.Label14
click Form25.Command3
click Form19.Command4
click Form22.Command2
select Form23.List1 270
type Form23.Text1 ソフトウェア
click Form23.Command1
show Form23.MSFlexGrid1(18)
click Form23.Command5
click Form19.Command4
type Form22.Text1 山田　花子
answer save data/data03ba2.txt
click Form22.Command1
show messages
show Form23.MSFlexGrid1(18)
show Form23.MSFlexGrid1(1)
answer save data/data03no2.txt
answer confirm yes
click Form22.Command1
show messages
show Form25.Label14
echo -- the tax income-statement registry's file created with nothing registered: no registration to keep, nothing said
answer save data/data03sa2.txt
click Form22.Command1
show messages
show Form24.MSFlexGrid1(1)
