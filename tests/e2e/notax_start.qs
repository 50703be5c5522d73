# The no-tax edition start fills its screens from the data folder; a short registry file replaces
# only the rows it holds.
click Form1.Option2
click Form1.Command1
click Form18.Command1
show forms
show messages
show Form4.Text1
show form2.Label12
show form2.Label13
show Form6.MSFlexGrid1
click Form13.Command1
click Form4.Command2
answer printer ok
click Form6.Command7
show printout
show messages
