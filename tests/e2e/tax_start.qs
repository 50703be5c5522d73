# The tax edition start reads both rates before its menu shows, then fills its screens; the name
# file is the one the no-tax edition reads too. A cancelled printout prints nothing and says nothing.
click Form1.Option2
click Form1.Command1
click Form18.Command2
show forms
show messages
expect Form19.Text1 10
expect Form19.Text2 8
expect Form22.Text1 山田　花子
expect Form25.Label14 3
expect Form25.Label16 ***
show Form24.MSFlexGrid1(0,0)
show Form24.MSFlexGrid1(1,2)
show Form24.MSFlexGrid1(2,1)
click Form19.Command4
click Form22.Command2
click Form23.Command4
answer printer cancel
click Form24.Command3
show printout
show messages
echo printed:
click Form24.Command2
click Form19.Command4
click Form22.Command2
answer printer ok
click Form23.Command6
show printout
