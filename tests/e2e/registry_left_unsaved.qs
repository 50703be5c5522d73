# The tax edition's balance-sheet registry left by its menu button over an opening balance that is not
# saved: the main menu's close box and its end button ask whether to end without saving. No keeps the
# program on the menu with the balance in the registry; yes ends it, and no registry file is written.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
select Form23.List2 100
type Form23.Text2 500,000
click Form23.Command2
click Form23.Command5
show forms
answer confirm no
close Form19
answer confirm no
click Form19.Command1
show messages
show forms
show Form23.MSFlexGrid1(1,3)
answer confirm yes
click Form19.Command1
echo not reached: the program has ended
