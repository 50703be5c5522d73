# The tax income-statement registry's only way back, メニュー, saves first. With its file made
# read-only over a line registered and not saved, the save is refused, and メニュー then asks whether
# to go back to the menu without saving. No stays on the registry; yes goes back, the line stays in
# the registry, and the end of the program asks for it. Nothing is written.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
click Form23.Command4
select Form24.List2 940
type Form24.Text1 研修費
select Form24.List1 課税
click Form24.Command1
file readonly data03sa2.txt
answer confirm no
click Form24.Command2
show messages
show forms
answer confirm yes
click Form24.Command2
show forms
show Form24.MSFlexGrid1(25)
answer confirm no
close Form19
show messages
answer confirm yes
close Form19
echo not reached: the program has ended
